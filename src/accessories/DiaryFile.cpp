#include "accessories/DiaryFile.h"

#include "archive/Cp1250.h"
#include "archive/DataFormats.h"
#include "archive/LineFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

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

DiaryRead parseDiary(const QByteArray &content)
{
    LineReader in(content);
    DiaryRead out;
    out.opened = true;
    out.language = Cp1250::decode(in.nextOrEmpty());
    const std::optional<qint32> count = DataFormats::parseInteger(in.nextOrEmpty());
    if (!count || *count < 0) {
        out.result = DiaryRead::Result::FileDamaged;
        return out;
    }
    static const QByteArrayView readMark("/ZuT");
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
        remark.Read = (rest.size() >= 4 ? rest.last(4) : rest) == readMark;
        out.remarks.append(remark);
    }
    return out;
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
