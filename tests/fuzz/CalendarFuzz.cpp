// The calendar's search over any typed text, in both calendars and the three languages, on a
// day of the two centuries the program will see: at most three hits in order, and a weekday
// line only for a text that reads as a date or a time.
#include "FuzzCheck.h"

#include "accessories/Calendar.h"
#include "archive/UserSetup.h"
#include "archive/uZu_Universal_Unit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QDate today = QDate(2000, 1, 1).addDays(data[0] << 8 | data[1]);
    const QString text = QString::fromUtf8(fuzzBytes(data + 2, size - 2));
    const bool empty = Trim(text).isEmpty();
    for (const CalendarTable table : {CalendarTable::Slovak, CalendarTable::Czech}) {
        for (const QString &jazyk : {Jazyk_slovensky, Jazyk_cesky, Jazyk_anglicky}) {
            const Calendar::Search found = Calendar::search(table, text, today, jazyk);
            FUZZ_CHECK(found.empty == empty && found.hits.size() <= 3);
            if (empty)
                FUZZ_CHECK(found.hits.isEmpty() && found.weekdayLine.isEmpty());
            for (qsizetype i = 0; i < found.hits.size(); ++i)
                FUZZ_CHECK(
                    found.hits[i].startsWith(QChar(char16_t(u'a' + i)) + QStringLiteral(". ")));
            FUZZ_CHECK(found.weekdayLine.isEmpty() || found.weekdayLine.contains(u','));
        }
    }
    return 0;
}
