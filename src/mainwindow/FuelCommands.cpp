#include "mainwindow/FuelCommands.h"

#include "archive/Consumption.h"
#include "archive/DataFormats.h"
#include "dialogs/Concordance.h"
#include "localisation/MessageTable.h"

#include <algorithm>

namespace FuelCommands {

namespace {

using DataFormats::CrLf;
using DataFormats::formatDate;
using DataFormats::formatFixed2;
using DataFormats::MessageDivider;

qint64 miles(qint32 km)
{
    return DataFormats::kmToMiles(km);
}

QString figure(const std::optional<double> &c, bool mpg, const QString &inaccessible)
{
    if (!c)
        return mpg ? inaccessible + QStringLiteral(" (MPG: ") + inaccessible + u')' : inaccessible;
    QString text = DataFormats::formatAmount(*c) + QStringLiteral(" l/100 km.");
    if (mpg)
        text += QStringLiteral(" (MPG: ") +
                DataFormats::formatAmount(Consumption::milesPerGallon(*c)) +
                QStringLiteral(" mi/1 gal.)");
    return text;
}

QString itemLine(int item, const QString &dateColumnTitle, const MessageTable &m)
{
    return m["Msg_ItemNo"] + QString::number(item) + QStringLiteral("; (") +
           m["Msg_SortTableFirst"] + QStringLiteral(" \"") + dateColumnTitle +
           QStringLiteral("\".)");
}

} // namespace

int SelectedRecordIndex(const QList<FuelRecord> &fuellings, const QList<FuelRecord> &sorted,
                        int row)
{
    if (sorted.isEmpty() || row < 0 || row >= sorted.size())
        return row;
    const FuelRecord &z = sorted[row];
    const qsizetype n = std::min(fuellings.size(), sorted.size());
    for (qsizetype j = 0; j < n; ++j)
        if (fuellings[j] == z)
            return int(j);
    return row;
}

QString copyHint(const FuelRecord &r, const QString &mena)
{
    return formatDate(r.Date) + QStringLiteral("; ") + QString::number(r.Odometer) +
           QStringLiteral(" km.; ") + formatFixed2(r.Litres) + QStringLiteral(" l.; ") +
           formatFixed2(r.Price) + u' ' + mena + QStringLiteral(".; ") + formatFixed2(r.UnitPrice) +
           u' ' + mena + QStringLiteral("/l.");
}

QString deleteQuestion(const FuelRecord &r, const QString &mena, const MessageTable &m)
{
    return m["Msg_DeleteDataAsk"] + formatDate(r.Date) + QStringLiteral("; ") +
           QString::number(r.Odometer) + QStringLiteral(" km; ") + formatFixed2(r.Litres) +
           QStringLiteral(" l; ") + formatFixed2(r.Price) + u' ' + mena + QStringLiteral("; ") +
           formatFixed2(r.UnitPrice) + u' ' + mena + u'.';
}

std::optional<QString> pasteRefusal(const FuelRecord &r, const ArchiveModel &model, int v,
                                    const MessageTable &m)
{
    using Concordance::discordant;
    using Concordance::readings;
    if (discordant(readings(model.OilArray[v]), r.Date, r.Odometer) ||
        discordant(readings(model.ChangesArray[v]), r.Date, r.Odometer) ||
        discordant(readings(model.TabArray[v]), r.Date, r.Odometer))
        return m["Msg_DateOdometerMismatch"];
    const qint32 tank = model.Hlavicka[v].TankVolume;
    if (tank < r.Litres)
        return m["Msg_LitresExceedTank"] + QString::number(tank) + QStringLiteral(" l.");
    return std::nullopt;
}

QList<FuelRecord> sortedByColumn(const QList<FuelRecord> &fuellings, int column, SortFlags &flags)
{
    QList<FuelRecord> sorted = fuellings;
    if (column < 0 || column >= int(flags.descending.size()))
        return sorted;
    const bool descending = flags.descending[std::size_t(column)] =
        !flags.descending[std::size_t(column)];
    auto key = [column](const FuelRecord &r) -> double {
        switch (column) {
        case 0:
            return double(r.Date.toJulianDay());
        case 1:
            return r.Odometer;
        case 2:
            return r.Litres;
        case 3:
            return r.Price;
        default:
            return r.UnitPrice;
        }
    };
    // Stable, so equal keys keep the standard order, as the swap-neighbours sort leaves them.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const FuelRecord &a, const FuelRecord &b) {
        return descending ? key(a) > key(b) : key(a) < key(b);
    });
    return sorted;
}

QString consumptionAt(const QList<FuelRecord> &f, int a, const hlavne_udaje &vehicle, int actualKm,
                      const QString &mena, const QString &dateColumnTitle, const MessageTable &m)
{
    const int unit = vehicle.OdometerUnit;
    if ((unit != 0 && unit != 1) || f.isEmpty() || a < 0)
        return {};
    const bool inMiles = unit == 1;
    const int oldest = int(f.size()) - 1;
    if (a < oldest) {
        const FuelRecord &r = f[a];
        const std::optional<double> average = Consumption::litresPer100Km(f, a, oldest);
        const std::optional<double> actual =
            Consumption::litresPer100Km(f, a, Consumption::actualWindowEnd(f, a, actualKm));
        const QString inaccessible = m["Status_Inaccessible"];
        QString reading = QString::number(r.Odometer) + QStringLiteral(" km.");
        if (inMiles)
            reading +=
                QStringLiteral(" (") + QString::number(miles(r.Odometer)) + QStringLiteral(" mi.)");
        return m["Msg_ConsumptionOnDate"] + CrLf + m["Msg_RecordNoIndented"] +
               QString::number(f.size() - a) + QStringLiteral(": ") + formatDate(r.Date) +
               QStringLiteral("; ") + reading + CrLf + CrLf + m["Msg_AverageConsumption"] +
               figure(average, inMiles, inaccessible) + CrLf + m["Msg_ActualConsumption"] +
               figure(actual, inMiles, inaccessible) + CrLf + MessageDivider + CrLf + CrLf +
               itemLine(a + 1, dateColumnTitle, m) + CrLf + MessageDivider;
    }
    const FuelRecord &r = f[oldest];
    const QString reading = inMiles
                                ? QString::number(r.Odometer) + QStringLiteral(" km. (") +
                                      QString::number(miles(r.Odometer)) + QStringLiteral(" mi.); ")
                                : QString::number(r.Odometer) + QStringLiteral(" km; ");
    return m["Msg_RecordNo"] + QStringLiteral("1: ") + formatDate(r.Date) + QStringLiteral("; ") +
           reading + formatFixed2(r.Litres) + QStringLiteral(" l; ") + formatFixed2(r.Price) +
           u' ' + mena + QStringLiteral("; ") + formatFixed2(r.UnitPrice) + u' ' + mena + u'.' +
           CrLf + QStringLiteral("  ") + itemLine(oldest + 1, dateColumnTitle, m);
}

} // namespace FuelCommands
