#include "accessories/DiaryFile.h"

#include "archive/Cp1250.h"
#include "archive/DataFormats.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QByteArrayView kReadMark("/ZuT");
const QByteArrayView kUnreadMark("/ZuF");

} // namespace

QString diaryFilePath()
{
    return Paths::dataFile(DiaryFileName);
}

DiaryRead readDiary(const QString &path)
{
    if (!FileSystem::isFile(path))
        return {};
    const std::optional<QByteArray> bytes = FileSystem::readFile(path);
    if (!bytes)
        return {DiaryRead::Result::FileDamaged, false, QString(), {}};
    return parseDiary(*bytes);
}

LineReader diaryLines(QByteArray content)
{
    return LineReader(std::move(content));
}

DiaryRead parseDiary(const QByteArray &content)
{
    LineReader in = diaryLines(content);
    DiaryRead out;
    out.opened = true;
    out.language = Cp1250::decode(in.nextOrEmpty());
    const std::optional<qint32> count = DataFormats::parseInteger(in.nextOrEmpty());
    if (!count || *count < 0) {
        out.result = DiaryRead::Result::FileDamaged;
        return out;
    }
    for (qint32 i = 0; i < *count; ++i) {
        // A missing line is an empty one, whose date cannot read.
        const std::optional<QByteArrayView> line = in.next();
        const qsizetype semicolon = line ? line->indexOf(';') : -1;
        const std::optional<QDate> date =
            semicolon < 0 ? std::nullopt : DataFormats::parseDate(line->first(semicolon));
        if (!date) {
            out.result = DiaryRead::Result::RemarksAreaDamaged;
            out.remarks.clear();
            return out;
        }
        const QByteArrayView rest = line->sliced(semicolon + 1);
        Diar remark;
        remark.Date = *date;
        remark.Text = Cp1250::decode(rest.size() > 4 ? rest.chopped(4) : QByteArrayView());
        remark.Read = (rest.size() >= 4 ? rest.last(4) : rest) == kReadMark;
        out.remarks.append(remark);
    }
    return out;
}

bool isDiaryText(QStringView text)
{
    return isLineSafeText(text) && !text.contains(u'ő');
}

std::optional<QByteArray> diaryContent(const QString &jazyk, const QList<Diar> &remarks)
{
    LineWriter out;
    if (!out.addText(jazyk))
        return std::nullopt;
    out.add(DataFormats::formatInteger(remarks.size()).toLatin1());
    for (const Diar &r : remarks) {
        if (!isDiaryText(r.Text))
            return std::nullopt;
        QByteArray line = DataFormats::formatDate(r.Date).toLatin1();
        line += ';';
        line += *Cp1250::encode(r.Text);
        line += r.Read ? kReadMark : kUnreadMark;
        out.add(line);
    }
    return std::move(out).content();
}

QString damagedDiaryCopyPath(const QString &path)
{
    const QFileInfo diary(path);
    const QString stem = diary.completeBaseName() + QStringLiteral("-damaged");
    const QString suffix = diary.suffix().isEmpty() ? QString() : u'.' + diary.suffix();
    QString copy = diary.dir().filePath(stem + suffix);
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n)
        copy = diary.dir().filePath(stem + u'-' + QString::number(n) + suffix);
    return copy;
}

DiarySave saveDiary(const QString &path, const QString &jazyk, const QList<Diar> &remarks,
                    const QString &keepAs)
{
    const std::optional<QByteArray> content =
        remarks.isEmpty() ? std::nullopt : diaryContent(jazyk, remarks);
    if (!remarks.isEmpty() && !content)
        return DiarySave::Failed;
    const bool there = QFileInfo::exists(path);
    const bool kept = there && !keepAs.isEmpty();
    if (!content) {
        // A rename takes the bytes as they are, also those that could not be read, and never
        // replaces a file already at the new name.
        if (kept)
            return QFile::rename(path, keepAs) ? DiarySave::Deleted : DiarySave::Failed;
        return !there || QFile::remove(path) ? DiarySave::Deleted : DiarySave::Failed;
    }
    // The damaged bytes get their own name before the new list replaces them in one step, so
    // that a diary file stands at every moment of the save.
    if (kept && !FileSystem::keepCopy(path, keepAs))
        return DiarySave::Failed;
    if (FileSystem::writeFileAtomically(path, *content))
        return DiarySave::Written;
    if (kept)
        QFile::remove(keepAs);
    return DiarySave::Failed;
}

DueRemarks dueRemarks(const QList<Diar> &remarks, QDate today)
{
    DueRemarks due;
    for (const Diar &r : remarks) {
        if (r.Date == today)
            due.today = true;
        else if (r.Date < today && !r.Read)
            due.oldUnread = true;
    }
    return due;
}
