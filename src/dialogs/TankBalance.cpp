#include "dialogs/TankBalance.h"

#include "archive/Consumption.h"
#include "archive/DataFormats.h"
#include "localisation/MessageTable.h"

#include <cmath>

namespace TankBalance {

namespace {

// Only a consumption above 0 can be divided by.
std::optional<double> usable(const std::optional<double> &c)
{
    return c && *c > 0 ? c : std::nullopt;
}

QString km(double value)
{
    return DataFormats::formatGrouped1(value) + QStringLiteral(" km.");
}

} // namespace

Balance balance(const QList<FuelRecord> &f, qint32 tankVolume, int actualKm)
{
    Balance b;
    const int oldest = int(f.size()) - 1;
    b.actual =
        usable(Consumption::litresPer100Km(f, 0, Consumption::actualWindowEnd(f, 0, actualKm)));
    b.average = usable(Consumption::litresPer100Km(f, 0, oldest));
    int k = 0;
    double sum = 0;
    for (; k <= oldest; ++k) {
        sum += f[k].Litres;
        if (sum > 2.0 * tankVolume)
            break;
    }
    if (k > oldest)
        k = oldest;
    b.baseOdometer = f[k].Odometer;
    b.litres = sum;
    return b;
}

std::optional<double> nextFuelling(const Balance &b, const std::optional<double> &c)
{
    if (!c)
        return std::nullopt;
    const double n = std::trunc(b.litres / *c * 100 + b.baseOdometer);
    // Only a vanishing consumption reaches past every reading; there is nothing to show then.
    if (!std::isfinite(n))
        return std::nullopt;
    return n;
}

std::optional<Left> leftAt(const Balance &b, const std::optional<double> &c, qint64 reading)
{
    if (!c)
        return std::nullopt;
    const double left = b.litres - double(reading - b.baseOdometer) / 100 * *c;
    if (left < 0)
        return std::nullopt;
    return Left{left, left / *c * 100};
}

NextFuelling nextFuellingTexts(const QList<FuelRecord> &f, qint32 tankVolume, int actualKm,
                               const QString &inaccessible)
{
    if (f.isEmpty())
        return {inaccessible, QString()};
    const Balance b = balance(f, tankVolume, actualKm);
    const std::optional<double> a = nextFuelling(b, b.actual);
    const std::optional<double> p = nextFuelling(b, b.average);
    const double newest = f[0].Odometer;
    if (!a && !p)
        return {inaccessible, inaccessible};
    if (!a || !p || *a == *p) {
        const double n = a ? *a : *p;
        return {km(n), km(n - newest)};
    }
    const double lo = std::min(*a, *p);
    const double hi = std::max(*a, *p);
    return {km(lo) + QStringLiteral(" - ") + km(hi),
            km(lo - newest) + QStringLiteral(" - ") + km(hi - newest)};
}

Shown show(const QString &text, bool inMiles, const QList<FuelRecord> &f, qint32 tankVolume,
           int actualKm, const MessageTable &m)
{
    Shown out;
    const QString field = QStringLiteral("txtTachomfTC");
    const std::optional<qint64> typed = Fields::integerValue(text);
    if (!typed) {
        out.refusal = Fields::notAnInteger(m, text, field);
        return out;
    }
    const qint64 reading = inMiles ? DataFormats::milesToKm(double(*typed)) : *typed;
    if (reading < 0 || reading > Fields::MaxValue) {
        out.refusal = Fields::insertAllDataCorrectly(m, field);
        return out;
    }
    if (f.isEmpty()) {
        out.refusal = {Fields::Refusal::Box::Error, m["Msg_NoRecords"], field};
        return out;
    }
    if (reading <= f[0].Odometer) {
        out.refusal = {Fields::Refusal::Box::Information, m["Msg_OdometerNotBigger"], field};
        return out;
    }
    const Balance b = balance(f, tankVolume, actualKm);
    const QString inaccessible = m["Status_Inaccessible"];
    auto texts = [&](const std::optional<double> &c, QString &left, QString &range) {
        if (const std::optional<Left> l = leftAt(b, c, reading)) {
            left = DataFormats::formatAmount(l->litres) + QStringLiteral(" l.");
            range = DataFormats::formatAmount(l->range) + QStringLiteral(" km.");
        } else {
            left = range = inaccessible;
        }
    };
    texts(b.actual, out.leftActual, out.rangeActual);
    texts(b.average, out.leftAverage, out.rangeAverage);
    return out;
}

} // namespace TankBalance
