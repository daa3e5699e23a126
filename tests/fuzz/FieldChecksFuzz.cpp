// The checks of typed entries over any text: an integer or decimal field passes only a value it
// can store, and the month typed into a date field reads as months of the year, in the three
// languages.
#include "FuzzCheck.h"

#include "archive/UserSetup.h"
#include "dialogs/FieldChecks.h"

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
    for (const QString &jazyk : {Jazyk_slovensky, Jazyk_cesky, Jazyk_anglicky})
        checkMonth(text, jazyk);
    return 0;
}
