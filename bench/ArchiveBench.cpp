// Writing and loading a large archive, beside the floor of the format: reading the file's bytes,
// inverting them and splitting the lines without converting anything.
#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "archive/LineFile.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

ArchiveModel largeArchive()
{
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    m.ArchiveName = QStringLiteral("Veľký archív");
    for (int v = 0; v < 20; ++v) {
        hlavne_udaje h;
        h.Name = QStringLiteral("Vozidlo č. %1").arg(v);
        h.Plate = QStringLiteral("BA-%1XY").arg(100 + v);
        h.TankVolume = 50;
        h.PurchasePrice = 15000 + v;
        h.LastUpdate = DataFormats::wallClock(QDate(2024, 5, 1), QTime(12, 30, 15));
        h.Comments = QStringLiteral("Poznámka\r\nďalší riadok");
        m.addVehicle(h);
        const QDate start(2000, 1, 1);
        for (int i = 4999; i >= 0; --i)
            m.TabArray[v].append(FuelRecord{start.addDays(i), 1000 + i * 450, 30 + (i % 100) * 0.13,
                                            45.5 + (i % 77) * 1.27, 0});
        for (int i = 499; i >= 0; --i)
            m.Naklady[v].append(all_naklady{QStringLiteral("Servis %1").arg(i),
                                            start.addDays(i * 10), 100 + i * 0.5});
        for (int i = 49; i >= 0; --i)
            m.OilArray[v].append(OilChange{start.addDays(i * 100), 1000 + i * 15000, 15000, 1.5});
        for (int i = 99; i >= 0; --i)
            m.ChangesArray[v].append(OtherChanges{start.addDays(i * 50),
                                                  QStringLiteral("Diel %1").arg(i),
                                                  1000 + i * 20000, 60000, 2.5});
    }
    m.Vozidlo = 0;
    return m;
}

struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("bench.vks"));
    ArchiveModel model = largeArchive();
    Fixture() { ArchiveFile::save(model, path); }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void Floor(benchmark::State &state)
{
    for (auto _ : state) {
        const std::optional<QByteArray> bytes = FileSystem::readFile(fixture().path);
        LineReader reader(*bytes);
        std::vector<QByteArrayView> lines;
        while (const auto line = reader.next())
            lines.push_back(*line);
        benchmark::DoNotOptimize(lines.data());
        state.counters["lines"] = double(lines.size());
    }
}

void Load(benchmark::State &state)
{
    for (auto _ : state) {
        ArchiveModel m;
        if (ArchiveFile::load(m, fixture().path) != ArchiveFile::LoadResult::Loaded)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(m.TabArray.data());
    }
}

void Write(benchmark::State &state)
{
    ArchiveModel m = fixture().model;
    const QString path = fixture().dir.filePath(QStringLiteral("written.vks"));
    for (auto _ : state)
        if (ArchiveFile::save(m, path) != ArchiveFile::SaveResult::Saved)
            state.SkipWithError("save failed");
}

BENCHMARK(Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(Write)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the load and write times as multiples of the floor.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double floor = m_times["Floor"];
        if (floor > 0)
            std::printf("load/floor %.2f  write/floor %.2f  (goal: load within 2.5)\n",
                        m_times["Load"] / floor, m_times["Write"] / floor);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
