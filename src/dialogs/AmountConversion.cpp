#include "dialogs/AmountConversion.h"

#include "archive/DataFormats.h"
#include "archive/UserSetup.h"

namespace AmountConversion {

QString helpText(const QString &mena)
{
    return QStringLiteral("(1") + mena + QStringLiteral(" = X ?? => 1?? = (1/X) ") + mena + u')';
}

QString captionSuffix(const QString &jazyk)
{
    if (jazyk == Jazyk_slovensky)
        return QStringLiteral(" - Prepočet");
    if (jazyk == Jazyk_cesky)
        return QStringLiteral(" - Přepočet");
    if (jazyk == Jazyk_anglicky)
        return QStringLiteral(" - Conversion");
    return {};
}

Result convertPurchasePrice(const QString &price, const QString &rate, const MessageTable &messages)
{
    const QString rateField = QStringLiteral("txtSumfNC");
    if (price.isEmpty() || rate.isEmpty())
        return {Fields::insertAllDataCorrectly(messages, rateField), {}};
    const std::optional<double> r = Fields::decimalValue(rate);
    if (!r)
        return {Fields::notANumber(messages, rate, rateField), {}};
    const std::optional<qint64> p = Fields::integerValue(price);
    if (!p)
        return {Fields::notAnInteger(messages, price, QStringLiteral("txtCenapOCCfNC")), {}};
    if (*p <= 0 || *r <= 0 || double(*p) * *r > Fields::MaxValue)
        return {Fields::insertAllDataCorrectly(messages, rateField), {}};
    return {std::nullopt, DataFormats::formatInteger(DataFormats::roundHalfEven(double(*p) * *r))};
}

} // namespace AmountConversion
