// The checks of typed entries over any text: an integer or decimal field passes only a value it
// can store, and the month typed into a date field reads as months of the year, in the locales
// of the three languages.
#include "FuzzCheck.h"

#include "dialogs/FieldChecks.h"

#include <QLocale>

#include <algorithm>

namespace {

void checkMonth(const QString &typed, const QLocale &locale)
{
    const Fields::TypedMonth read = Fields::readMonth(typed, locale);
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
    static const QLocale locales[] = {QLocale(QLocale::Slovak, QLocale::Slovakia),
                                      QLocale(QLocale::Czech, QLocale::CzechRepublic),
                                      QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const QLocale &locale : locales)
        checkMonth(text, locale);
    return 0;
}
