// The checks of typed entries over any text: an integer or decimal field passes only a value it
// can store, the month typed into a date field reads as months of the year, and a date typed
// reads as a day the field holds, in the three languages.
#include "FuzzCheck.h"

#include "archive/UserSetup.h"
#include "dialogs/FieldChecks.h"
#include "state/DateText.h"

#include <algorithm>

namespace {

void checkMonth(const QString &typed, const QString &jazyk)
{
    const Fields::TypedMonth read = Fields::readMonth(typed, jazyk);
    FUZZ_CHECK(std::is_sorted(read.candidates.begin(), read.candidates.end()) &&
               std::adjacent_find(read.candidates.begin(), read.candidates.end()) ==
                   read.candidates.end());
    for (int m : read.candidates)
        FUZZ_CHECK(m >= 1 && m <= 12);
    FUZZ_CHECK(!read.month || read.candidates.contains(*read.month));
    FUZZ_CHECK(!typed.isEmpty() || (read.candidates.size() == 12 && !read.month));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    if (const std::optional<qint64> v = Fields::integerValue(text))
        FUZZ_CHECK(*v >= std::numeric_limits<qint32>::min() &&
                   *v <= std::numeric_limits<qint32>::max());
    if (const std::optional<double> v = Fields::decimalValue(text))
        FUZZ_CHECK(std::isfinite(*v));
    Fields::holdsLetterOrDigit(text);
    for (const QString &jazyk : {Jazyk_slovensky, Jazyk_cesky, Jazyk_anglicky}) {
        checkMonth(text, jazyk);
        for (DateText::Part part :
             {DateText::Part::Day, DateText::Part::Month, DateText::Part::Year}) {
            const DateText::Reading read =
                DateText::read(text, jazyk, QDate(2026, 12, 16), QDate(2026, 1, 31), part);
            FUZZ_CHECK(!read.date || (read.date->isValid() && *read.date >= DateText::firstDay() &&
                                      *read.date <= DateText::lastDay()));
        }
    }
    return 0;
}
