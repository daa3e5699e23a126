#pragma once

#include <QDate>
#include <QList>

// DateOdometerConcordance: a reading entered for a day must not lie below the reading of the
// nearest entry on an earlier day, nor above that of the nearest entry on a later day; entries
// of the same day bound nothing.
namespace Concordance {

struct DayReading {
    QDate day;
    qint64 km = 0;
};

// A list's entries in its order (newest first), leaving out the entry `excluded`.
template <typename Record> QList<DayReading> readings(const QList<Record> &list, int excluded = -1)
{
    QList<DayReading> out;
    out.reserve(list.size());
    for (int i = 0; i < list.size(); ++i)
        if (i != excluded)
            out.append({list[i].Date, list[i].Odometer});
    return out;
}

// True when the reading `km` of `day` does not fit the list. An empty list fits everything.
bool discordant(const QList<DayReading> &list, QDate day, qint64 km);

} // namespace Concordance
