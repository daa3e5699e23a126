#include "mainwindow/ClockTick.h"

#include "accessories/Calendar.h"
#include "archive/DataFormats.h"

namespace ClockTick {

namespace {

constexpr int kDaySeconds = 24 * 3600;
constexpr int kDayMSecs = kDaySeconds * 1000;

int msecsOfDay(QTime t)
{
    return QTime(0, 0).msecsTo(t);
}

} // namespace

QString timeText(QTime time)
{
    return DataFormats::formatTime(time);
}

QString dateText(QDate day, const QString &jazyk)
{
    return day.toString(QStringLiteral("dd.")) + Calendar::monthName(jazyk, day.month()) +
           day.toString(QStringLiteral("yyyy"));
}

QString remainingText(const TimerClockState &timer, QTime now)
{
    const int current = msecsOfDay(now);
    const int alarm = msecsOfDay(timer.AlarmTime);
    const int rest = timer.Stopky < current / 1000
                         ? msecsOfDay(timer.DayEndTime) - current + alarm + 2000
                         : alarm - current + 1000;
    const int ofDay = (rest % kDayMSecs + kDayMSecs) % kDayMSecs;
    return timeText(QTime(0, 0).addMSecs(ofDay));
}

bool alarmDue(int stopky, const QDateTime &previous, const QDateTime &now)
{
    const int second = msecsOfDay(now.time()) / 1000;
    if (!previous.isValid())
        return second == stopky;
    const qint64 step = previous.date().daysTo(now.date()) * kDaySeconds + second -
                        msecsOfDay(previous.time()) / 1000;
    if (step <= 0)
        return second == stopky;
    if (step >= kDaySeconds)
        return true;
    const int since = ((second - stopky) % kDaySeconds + kDaySeconds) % kDaySeconds;
    return since < step;
}

} // namespace ClockTick
