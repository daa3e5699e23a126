#pragma once

#include "archive/ArchiveModel.h"
#include "archive/LineFile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The diary file "VKDiary.zvk": the language word, the number of remarks, then one remark a
// line as "dd.mm.yyyy;text/ZuT" (read) or ".../ZuF" (unread).
inline const QString DiaryFileName = QStringLiteral("VKDiary.zvk");

struct DiaryRead {
    enum class Result {
        Read,               // the file was read (or there is none)
        FileDamaged,        // Msg_DiaryFileDamaged: not readable, or no count
        RemarksAreaDamaged, // Msg_RemarksAreaDamaged: a remark whose date does not read
    };
    Result result = Result::Read;
    bool opened = false; // the file was there and could be read
    QString language;    // line 1 as it stands
    QList<Diar> remarks;
};

// The diary in the per-user data folder.
QString diaryFilePath();

// The diary's lines as its reader splits them.
LineReader diaryLines(QByteArray content);

// No file reads as an empty diary.
DiaryRead readDiary(const QString &path);
DiaryRead parseDiary(const QByteArray &content);

// A remark text the file can carry: code page 1250 and never ő, whose inverted byte is the LF
// that also ends a diary line.
bool isDiaryText(QStringView text);

// The file's bytes: the language word, the count and the remarks in their order; nothing when a
// text cannot be carried.
std::optional<QByteArray> diaryContent(const QString &jazyk, const QList<Diar> &remarks);

// Where the bytes of the damaged diary at path are kept once a new list is saved over it: the
// first free name of "VKDiary-damaged.zvk", "VKDiary-damaged-2.zvk", ... beside it.
QString damagedDiaryCopyPath(const QString &path);

enum class DiarySave {
    Written, // the remarks are on the disk
    Deleted, // no remarks: no file is left
    Failed,  // Msg_DiarySaveFailed: the old file is left as it was
};
// Writes the remarks, or removes the file when there are none. With keepAs, the file there now
// is kept whole under that name, unread: a damaged diary. The new list replaces it in one step,
// so a diary file, the old or the new, stands at every moment.
DiarySave saveDiary(const QString &path, const QString &jazyk, const QList<Diar> &remarks,
                    const QString &keepAs = {});

// Remarks that want attention: any remark of today, and unread remarks of earlier days.
struct DueRemarks {
    bool today = false;
    bool oldUnread = false;
    bool any() const { return today || oldUnread; }
    // The name of the reminder they call for: "DiaryTodayAndOldUnread", "DiaryRemarkToday" or
    // "DiaryOldRemarkUnread".
    const char *reminder() const
    {
        return today && oldUnread ? "DiaryTodayAndOldUnread"
               : today            ? "DiaryRemarkToday"
                                  : "DiaryOldRemarkUnread";
    }
};
DueRemarks dueRemarks(const QList<Diar> &remarks, QDate today);
