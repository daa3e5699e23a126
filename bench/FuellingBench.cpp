// The consumption figures of one vehicle with many fuellings, and the main table filled with
// them; both must grow linearly with the fuellings.
#include "archive/Consumption.h"
#include "mainwindow/FuelTableModel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

ArchiveModel vehicleWith(int fuellings)
{
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    hlavne_udaje h;
    h.TankVolume = 60;
    m.addVehicle(h);
    const QDate start(1990, 1, 1);
    for (int i = fuellings - 1; i >= 0; --i)
        m.TabArray[0].append(FuelRecord{start.addDays(i), 1000 + i * 450, 30 + (i % 100) * 0.13,
                                        45.5 + (i % 77) * 1.27, 1.5});
    m.Vozidlo = 0;
    return m;
}

void ConsumptionFigures(benchmark::State &state)
{
    const ArchiveModel m = vehicleWith(int(state.range(0)));
    const std::array<QString, StatisticTextsCount> previous{};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Consumption::texts(m, 3000, QStringLiteral("Inaccessible"), previous));
    state.SetComplexityN(state.range(0));
}

// Every cell of the table formatted once, as a view showing all rows would ask for them.
void FuelTableFill(benchmark::State &state)
{
    const ArchiveModel m = vehicleWith(int(state.range(0)));
    FuelTableModel table([&m] { return &m.TabArray[0]; }, [&m] { return m.vehicleKey(0); });
    for (auto _ : state) {
        table.refresh();
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < FuelTableModel::ColumnCount; ++c)
                benchmark::DoNotOptimize(table.data(table.index(r, c), Qt::DisplayRole));
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(ConsumptionFigures)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FuelTableFill)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
