#pragma once

#include "archive/ArchiveModel.h"

#include <QDate>
#include <QList>
#include <QString>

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

// No file reads as an empty diary.
DiaryRead readDiary(const QString &path);
DiaryRead parseDiary(const QByteArray &content);

// Remarks that want attention: any remark of today, and unread remarks of earlier days.
struct DueRemarks {
    bool today = false;
    bool oldUnread = false;
    bool any() const { return today || oldUnread; }
};
DueRemarks dueRemarks(const QList<Diar> &remarks, QDate today);
