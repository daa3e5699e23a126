#include "archive/Consumption.h"

#include "archive/DataFormats.h"

#include <algorithm>
#include <cmath>

namespace Consumption {

namespace {

// Litres of the records from..to added from the oldest towards the newest.
double litresOf(const QList<FuelRecord> &f, int from, int to)
{
    double sum = 0;
    for (int k = to; k >= from; --k)
        sum += f[k].Litres;
    return sum;
}

// A division that the figures must not make: by zero, or into something not finite.
std::optional<double> divide(double a, double b)
{
    if (b == 0)
        return std::nullopt;
    const double q = a / b;
    if (!std::isfinite(q))
        return std::nullopt;
    return q;
}

QString amount(double v, const char *unit)
{
    return DataFormats::formatAmount(v) + QString::fromUtf8(unit);
}

QString price(double v, const QString &mena)
{
    return DataFormats::formatAmount(v) + u' ' + mena + u'.';
}

} // namespace

int actualWindowEnd(const QList<FuelRecord> &fuellings, int from, int actualKm)
{
    const qint64 bound = qint64(fuellings[from].Odometer) - actualKm;
    int w = from;
    for (int k = from + 1; k < fuellings.size() && fuellings[k].Odometer >= bound; ++k)
        w = k;
    return w;
}

std::optional<double> litresPer100Km(const QList<FuelRecord> &fuellings, int from, int to)
{
    const double distance = double(fuellings[from].Odometer) - fuellings[to].Odometer;
    if (distance < 1)
        return std::nullopt;
    return 100 / distance * litresOf(fuellings, from + 1, to);
}

std::optional<double> average(const QList<FuelRecord> &f)
{
    if (f.size() < 2)
        return std::nullopt;
    const int oldest = int(f.size()) - 1;
    const std::optional<double> per100 = divide(100, double(f[0].Odometer) - f[oldest].Odometer);
    if (!per100)
        return std::nullopt;
    return *per100 * litresOf(f, 1, oldest);
}

double milesPerGallon(double litresPer100Km)
{
    return 62.137119 / (litresPer100Km / 3.79);
}

std::optional<Figures> figures(const QList<FuelRecord> &f, int actualKm)
{
    const int n = int(f.size());
    if (n < 2)
        return std::nullopt;
    Figures out;
    out.actual = litresPer100Km(f, 0, actualWindowEnd(f, 0, actualKm));

    const int oldest = n - 1;
    out.distance = double(f[0].Odometer) - f[oldest].Odometer;
    const std::optional<double> v = average(f);
    if (!v)
        return std::nullopt;
    out.average = *v;

    double sum = 0;
    double previous = 0;
    // The litres since the oldest record grow one record at a time, oldest first, as every sum
    // of the figures is added.
    double since = 0;
    for (int k = n - 2; k >= 0; --k) {
        since += f[k + 1].Litres;
        const double span = double(f[k].Odometer) - f[oldest].Odometer;
        const double running = span == 0 ? 0 : 100 / span * since;
        if (previous == 0)
            sum = 100;
        else
            sum += running * 100 / previous;
        previous = running;
    }
    out.fluctuation = std::clamp(sum / (n - 1) - 100, -100.0, 100.0);

    for (const FuelRecord &r : f) {
        out.litres += r.Litres;
        out.fuelPrice += r.Price;
    }
    const std::optional<double> perKm = divide(out.fuelPrice - f[0].Price, out.distance);
    if (!perKm)
        return std::nullopt;
    out.averagePricePerKm = *perKm;
    if (out.actual && *out.actual > 0)
        out.actualPricePerKm = f[0].Price / f[0].Litres * (*out.actual / 100);
    return out;
}

std::optional<VehicleTexts> vehicleTexts(const hlavne_udaje &h, const QList<FuelRecord> &fuellings,
                                         const QList<all_naklady> &costs, int actualKm,
                                         const QString &mena, const QString &inaccessible)
{
    const std::optional<Figures> fig = figures(fuellings, actualKm);
    if (!fig)
        return std::nullopt;
    VehicleTexts out;
    out.figures = *fig;
    // Every range divides by a consumption; a figure that cannot be had fails the vehicle.
    if (fig->actual && h.OdometerUnit == 1) {
        out.actualMpg = divide(62.137119, *fig->actual / 3.79);
        if (!out.actualMpg)
            return std::nullopt;
    }
    const std::optional<double> range = divide(100, fig->average);
    const std::optional<double> tankRange = divide(h.TankVolume, fig->average);
    if (!range || !tankRange)
        return std::nullopt;
    for (const all_naklady &c : costs)
        out.costs += c.Price;
    const std::optional<double> real =
        divide(fig->fuelPrice - fuellings[0].Price + out.costs, fig->distance);
    if (!real)
        return std::nullopt;
    auto &t = out.texts;
    t[0] = amount(fig->fluctuation, " %.");
    t[1] = amount(fig->average, " l/100 km.");
    t[2] = amount(*range, " km");
    t[3] = amount(*tankRange * 100, " km.");
    t[4] = price(fig->averagePricePerKm, mena);
    if (fig->actual && *fig->actual > 0) {
        t[5] = amount(*fig->actual, " l/100 km.");
        t[6] = amount(100 / *fig->actual, " km");
        t[7] = amount(h.TankVolume / *fig->actual * 100, " km.");
        t[8] = price(fig->actualPricePerKm, mena);
    } else {
        t[5] = t[6] = t[7] = t[8] = inaccessible;
    }
    t[9] = price(*real, mena);
    t[10] = amount(fig->litres, " l.");
    t[11] = amount(fig->distance, " km.");
    t[12] = price(fig->fuelPrice, mena);
    t[13] = price(out.costs, mena);
    t[14] = price(fig->fuelPrice + out.costs, mena);
    t[15] = price(h.PurchasePrice, mena);
    t[16] = price(fig->fuelPrice + out.costs + h.PurchasePrice, mena);
    return out;
}

Texts texts(const ArchiveModel &model, int actualKm, const QString &inaccessible,
            const std::array<QString, StatisticTextsCount> &previous)
{
    Texts out;
    out.StatisticTexts = previous;
    auto &t = out.StatisticTexts;
    const int v = model.Vozidlo;
    const std::optional<VehicleTexts> vt =
        v >= 0 && v < model.vehicleCount()
            ? vehicleTexts(model.Hlavicka[v], model.TabArray[v], model.Naklady[v], actualKm,
                           model.Mena, inaccessible)
            : std::nullopt;
    out.Mam_statistiku = vt.has_value();
    if (vt) {
        std::copy(vt->texts.begin(), vt->texts.end(), t.begin());
        const std::optional<double> &actual = vt->figures.actual;
        out.stSpotreba = actual ? amount(*actual, " l/100 km.") : inaccessible;
        if (model.Hlavicka[v].OdometerUnit == 1)
            out.stMPG = vt->actualMpg ? amount(*vt->actualMpg, " mi/1 gal.") : inaccessible;
        out.stKolisanie = t[0];
    } else {
        out.stSpotreba = out.stKolisanie = inaccessible;
        out.stMPG = inaccessible;
    }

    if (model.vehicleCount() > 0) {
        double fuel = 0, costs = 0, purchase = 0;
        for (int i = 0; i < model.vehicleCount(); ++i) {
            for (const FuelRecord &r : model.TabArray[i])
                fuel += r.Price;
            for (const all_naklady &c : model.Naklady[i])
                costs += c.Price;
            purchase += model.Hlavicka[i].PurchasePrice;
        }
        t[17] = price(fuel, model.Mena);
        t[18] = price(costs, model.Mena);
        t[19] = price(fuel + costs, model.Mena);
        t[20] = price(purchase, model.Mena);
        t[21] = price(fuel + costs + purchase, model.Mena);
        out.Mam_statistiku2 = true;
    }
    return out;
}

} // namespace Consumption
