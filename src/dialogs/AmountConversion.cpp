#include "dialogs/AmountConversion.h"

#include "archive/DataFormats.h"
#include "localisation/LanguageTables.h"

namespace AmountConversion {

QString helpText(const QString &mena, const QString &other)
{
    return QStringLiteral("(1") + mena + QStringLiteral(" = X ") + other + QStringLiteral(" => 1") +
           other + QStringLiteral(" = (1/X) ") + mena + u')';
}

QString captionSuffix(const QString &jazyk)
{
    return languageTable(jazyk).text(QStringLiteral("AmountConversion.CaptionSuffix"));
}

namespace {

// What differs between the members without a litres mode: their fields and the kind of the
// amount.
struct Member {
    const char *rateField;
    const char *amountField;
    Fields::Kind amountKind;
};

Result convert(const Member &member, const QString &amount, const QString &rate,
               const MessageTable &messages)
{
    const QString rateField = QString::fromLatin1(member.rateField);
    const QString amountField = QString::fromLatin1(member.amountField);
    const bool whole = member.amountKind == Fields::Kind::Integer;
    if (amount.isEmpty() || rate.isEmpty())
        return {Fields::insertAllDataCorrectly(messages, rateField), {}};
    const std::optional<double> r = Fields::decimalValue(rate);
    if (!r)
        return {Fields::notANumber(messages, rate, rateField), {}};
    std::optional<double> a;
    if (!whole)
        a = Fields::decimalValue(amount);
    else if (const std::optional<qint64> v = Fields::integerValue(amount))
        a = double(*v);
    if (!a)
        return {whole ? Fields::notAnInteger(messages, amount, amountField)
                      : Fields::notANumber(messages, amount, amountField),
                {}};
    const double product = *a * *r;
    if (*a <= 0 || *r <= 0 || product > Fields::MaxValue)
        return {Fields::insertAllDataCorrectly(messages, rateField), {}};
    return {std::nullopt, whole ? DataFormats::formatInteger(DataFormats::roundHalfEven(product))
                                : DataFormats::formatNumber(product)};
}

} // namespace

Result convertPurchasePrice(const QString &price, const QString &rate, const MessageTable &messages)
{
    return convert({"txtSumfNC", "txtCenapOCCfNC", Fields::Kind::Integer}, price, rate, messages);
}

Result convertCost(const QString &amount, const QString &rate, const MessageTable &messages)
{
    return convert({"txtSumfNN", "txtCenapOCCfNN", Fields::Kind::Decimal}, amount, rate, messages);
}

} // namespace AmountConversion
