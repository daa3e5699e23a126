#include "dialogs/Concordance.h"

namespace Concordance {

bool discordant(const QList<DayReading> &list, QDate day, qint64 km)
{
    if (list.isEmpty())
        return false;
    // The lower neighbour: the newest entry before the day, the first of its day in list order.
    DayReading lower = list.last();
    for (qsizetype i = list.size() - 2; i >= 0; --i)
        if (list[i].day >= lower.day && list[i].day < day)
            lower = list[i];
    // The upper neighbour: the oldest entry after the day, the last of its day in list order.
    DayReading upper = list.first();
    for (qsizetype i = 1; i < list.size(); ++i)
        if (list[i].day <= upper.day && list[i].day > day)
            upper = list[i];
    return (km < lower.km || km > upper.km) && (day > lower.day || km > lower.km) &&
           (day < upper.day || km < upper.km);
}

} // namespace Concordance
