#include "accessories/FindFiles.h"

#include "archive/DataFormats.h"
#include "localisation/LanguageTables.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace FindFiles {

namespace {

const std::array<const char *, 9> Filters = {
    "*.vks",
    "*.bak;*.vkb",
    "*.vke",
    "VKUserSetup.zvk",
    "VKDiary.zvk",
    "VKNotepad.zvk",
    "*.vks;*.bak;*.vkb;*.vke;VKUserSetup.zvk;VKDiary.zvk;VKNotepad.zvk",
    "Zu_Vendrako.exe",
    "*.vks;*.bak;*.vkb;*.vke;VKUserSetup.zvk;VKDiary.zvk;VKNotepad.zvk;Zu_Vendrako.exe",
};

// Fills "%d", "%d" and "%.3f" in turn.
QString filled(QString format, int first, int second, const QString &third)
{
    const QString values[] = {QString::number(first), QString::number(second), third};
    qsizetype from = 0;
    for (const QString &value : values) {
        const qsizetype at = format.indexOf(u'%', from);
        if (at < 0)
            break;
        qsizetype end = at + 1;
        while (end < format.size() && !format[end].isLetter())
            ++end;
        format.replace(at, end + 1 - at, value);
        from = at + value.size();
    }
    return format;
}

} // namespace

int fileTypeCount(bool zuMaster)
{
    return zuMaster ? 9 : 7;
}

QString fileTypeFilter(int item)
{
    return item >= 0 && item < int(Filters.size()) ? QString::fromLatin1(Filters[item])
                                                   : QString::fromLatin1(Filters[0]);
}

QString summary(const LanguageTable &table, int folders, int files, qint64 elapsedMs, bool aborted)
{
    const QString seconds = QString::number(double(elapsedMs) / 1000.0, 'f', 3).replace(u'.', u',');
    const QString text =
        filled(table.text(QStringLiteral("formFind.Summary")), folders, files, seconds);
    return aborted ? table.text(QStringLiteral("formFind.SummaryAborted")) + text : text;
}

QString sizeText(const FoundEntry &entry, const QString &folderWord)
{
    if (entry.isFolder)
        return folderWord;
    return QString::number((entry.size + 1023) / 1024) + QStringLiteral("KB");
}

QString modifiedText(const FoundEntry &entry)
{
    return DataFormats::formatDateTime(entry.modified);
}

} // namespace FindFiles

FoundFilesModel::FoundFilesModel(QObject *parent) : TitledTableModel(ColumnCount, parent) {}

void FoundFilesModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void FoundFilesModel::append(const QList<FoundEntry> &entries)
{
    if (entries.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + entries.size() - 1));
    m_rows.append(entries);
    endInsertRows();
}

QString FoundFilesModel::text(int row, int column) const
{
    const FoundEntry &e = m_rows[row];
    switch (column) {
    case 0:
        return e.name;
    case 1:
        return e.folder;
    case 2:
        return FindFiles::sizeText(e, m_folderWord);
    case 3:
        return FindFiles::modifiedText(e);
    }
    return {};
}

void FoundFilesModel::sortByText(int column, bool descending)
{
    // Upper-casing A to Z only, as the comparison of the system the files come from does.
    const auto key = [](QString s) {
        for (QChar &c : s)
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - 32);
        return s;
    };
    QStringList keys;
    keys.reserve(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r)
        keys.append(key(text(r, column)));
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = QStringView(keys[a]).compare(QStringView(keys[b]));
        return descending ? c > 0 : c < 0;
    });
    beginResetModel();
    QList<FoundEntry> sorted;
    sorted.reserve(m_rows.size());
    for (int i : order)
        sorted.append(std::move(m_rows[i]));
    m_rows = std::move(sorted);
    endResetModel();
}

int FoundFilesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FoundFilesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return text(index.row(), index.column());
}
