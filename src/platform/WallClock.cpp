#include "platform/WallClock.h"

QDateTime wallClock(QDate date, QTime time)
{
    return QDateTime(date, QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
}

QDateTime wallClockNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return wallClock(now.date(), now.time());
}
