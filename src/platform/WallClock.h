#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Date-times are wall-clock times without a zone; keeping them in UTC means no daylight-saving
// gap or overlap can move one. Seconds only, as the files hold them.
QDateTime wallClock(QDate date, QTime time);
QDateTime wallClockNow();
