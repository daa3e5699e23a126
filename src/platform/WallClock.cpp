#include "platform/WallClock.h"

#include <QTimeZone>

QDateTime wallClock(QDate date, QTime time)
{
    const QTime seconds(time.hour(), time.minute(), time.second());
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QDateTime(date, seconds, QTimeZone::UTC);
#else
    // Before Qt 6.5 a zone of UTC made a date-time of another kind than the time spec's.
    return QDateTime(date, seconds, Qt::UTC);
#endif
}

QDateTime wallClockNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return wallClock(now.date(), now.time());
}
