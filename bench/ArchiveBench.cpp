// The archive files on a large archive. Loading and writing are set beside two floors of the
// format: the raw floor reads the file's bytes, inverts them once and splits the lines,
// converting nothing; the converting floor also turns every field into plain structs with
// std::from_chars. Writing is timed without the fsync of a save, which the disk decides; the
// save with it is timed apart. Then the code page codec over 100 MB of text, in MB of code page
// bytes.
#include "archive/ArchiveFile.h"
#include "archive/Cp1250.h"
#include "archive/DataFormats.h"
#include "archive/LineFile.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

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
        // Fifty years and more of dates, so that every form of a year's digits is read.
        const QDate start(1975, 1, 1);
        const qint64 span = start.daysTo(QDate(2040, 12, 31));
        const auto day = [&](qint64 i, qint64 last) { return start.addDays(i * span / last); };
        for (int i = 4999; i >= 0; --i) {
            // Rounded to hundredths, as the fuelling dialog stores them.
            const double litres = DataFormats::roundTo2(30 + (i % 100) * 0.13);
            const double price = DataFormats::roundTo2(45.5 + (i % 77) * 1.27);
            m.TabArray[v].append(
                FuelRecord{day(i, 4999), 1000 + i * 450, litres, price, price / litres});
        }
        for (int i = 499; i >= 0; --i)
            m.Naklady[v].append(all_naklady{QStringLiteral("Servis a údržba %1").arg(i),
                                            day(i, 499), 100 + i * 0.5});
        for (int i = 49; i >= 0; --i)
            m.OilArray[v].append(OilChange{day(i, 49), 1000 + i * 15000, 15000, 1.5});
        for (int i = 99; i >= 0; --i)
            m.ChangesArray[v].append(OtherChanges{day(i, 99), QStringLiteral("Diel %1").arg(i),
                                                  1000 + i * 20000, 60000, 2.5});
    }
    m.Vozidlo = 0;
    return m;
}

// 100 MB of Slovak and Czech words, spaces and digits, as notes and descriptions hold them.
QString codePageText()
{
    const QString words[] = {
        QStringLiteral("výmena "),     QStringLiteral("oleja "),
        QStringLiteral("a "),          QStringLiteral("filtrov "),
        QStringLiteral("pneumatiky "), QStringLiteral("Škoda "),
        QStringLiteral("diaľnica "),   QStringLiteral("čerpacia "),
        QStringLiteral("stanica "),    QStringLiteral("1234,50 "),
        QStringLiteral("€ "),          QStringLiteral("řízení "),
        QStringLiteral("ťažné "),      QStringLiteral("zariadenie\r\n"),
    };
    constexpr qsizetype size = 100 << 20;
    QString text;
    text.reserve(size + 16);
    for (std::size_t i = 0; text.size() < size; i = (i * 7 + 3) % std::size(words))
        text += words[i];
    text.truncate(size);
    return text;
}

// Built and saved once, before anything is timed.
struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("bench.vks"));
    ArchiveModel model = largeArchive();
    QString text = codePageText();
    QByteArray textBytes = *Cp1250::encode(text);
    qint64 fileSize = 0;
};

Fixture *fixture = nullptr;

void Floor(benchmark::State &state)
{
    for (auto _ : state) {
        std::optional<QByteArray> bytes = FileSystem::readFile(fixture->path);
        LineReader reader(std::move(*bytes));
        qsizetype lines = 0;
        while (reader.next())
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
}

// What the converting floor fills: the fields as numbers, the texts as the bytes of their lines.
struct PlainDate {
    int day = 0, month = 0, year = 0;
};
struct PlainHeader {
    std::string name, plate, notes;
    int tank = 0, price = 0, unit = 0;
    PlainDate updated;
    int hour = 0, minute = 0, second = 0;
};
struct PlainCost {
    std::string description;
    PlainDate date;
    double price = 0;
};
struct PlainOil {
    PlainDate date;
    int odometer = 0, lifeKm = 0;
    double lifeYears = 0;
};
struct PlainFuelling {
    PlainDate date;
    int odometer = 0;
    double litres = 0, price = 0;
};
struct PlainChange {
    PlainDate date;
    std::string subject;
    int odometer = 0, lifeKm = 0;
    double lifeYears = 0;
};
struct PlainArchive {
    std::string password, currency, name;
    int current = 0;
    std::vector<PlainHeader> headers;
    std::vector<std::vector<PlainCost>> costs;
    std::vector<std::vector<PlainOil>> oil;
    std::vector<std::vector<PlainFuelling>> fuellings;
    std::vector<std::vector<PlainChange>> changes;
};

// The lines of the file in turn, each field converted the plain way; false at the first that
// does not convert.
class PlainReader {
public:
    explicit PlainReader(QByteArray bytes) : m_lines(std::move(bytes)) {}
    bool ok = true;

    std::string_view line()
    {
        const std::optional<QByteArrayView> l = m_lines.next();
        ok = ok && l.has_value();
        return l ? std::string_view(l->data(), std::size_t(l->size())) : std::string_view();
    }
    std::string text() { return std::string(line()); }
    int integer() { return integerOf(line()); }
    double number()
    {
        // from_chars takes a decimal point only.
        const std::string_view t = line();
        char buffer[64];
        const std::size_t n = std::min(t.size(), sizeof buffer);
        std::replace_copy(t.begin(), t.begin() + n, buffer, ',', '.');
        double v = 0;
        ok = ok && std::from_chars(buffer, buffer + n, v).ec == std::errc();
        return v;
    }
    PlainDate date() { return dateOf(line()); }
    void dateTime(PlainHeader &h)
    {
        const std::string_view t = line();
        h.updated = dateOf(t.substr(0, 10));
        if (t.size() > 10) {
            h.hour = integerOf(t.substr(11, 2));
            h.minute = integerOf(t.substr(14, 2));
            h.second = integerOf(t.substr(17, 2));
        }
    }
    std::string hex()
    {
        const std::string_view t = line();
        std::string out(t.size() / 2, '\0');
        for (std::size_t i = 0; i < out.size(); ++i) {
            unsigned v = 0;
            ok = ok &&
                 std::from_chars(t.data() + 2 * i, t.data() + 2 * i + 2, v, 16).ec == std::errc();
            out[i] = char(v);
        }
        return out;
    }

private:
    int integerOf(std::string_view t)
    {
        int v = 0;
        ok = ok && std::from_chars(t.data(), t.data() + t.size(), v).ec == std::errc();
        return v;
    }
    PlainDate dateOf(std::string_view t)
    {
        if (t.size() != 10) {
            ok = false;
            return {};
        }
        return {integerOf(t.substr(0, 2)), integerOf(t.substr(3, 2)), integerOf(t.substr(6, 4))};
    }

    LineReader m_lines;
};

template <typename T, typename Read>
void plainLists(PlainReader &in, std::vector<std::vector<T>> &lists, std::size_t vehicles,
                Read read)
{
    lists.resize(vehicles);
    for (std::vector<T> &list : lists) {
        list.resize(std::size_t(std::max(in.integer(), 0)));
        for (T &e : list)
            read(e);
    }
}

void ConvertingFloor(benchmark::State &state)
{
    for (auto _ : state) {
        std::optional<QByteArray> bytes = FileSystem::readFile(fixture->path);
        PlainReader in(std::move(*bytes));
        PlainArchive a;
        a.password = in.text();
        a.currency = in.text();
        a.name = in.text();
        a.current = in.integer();
        a.headers.resize(std::size_t(std::max(in.integer() + 1, 0)));
        for (PlainHeader &h : a.headers) {
            h.name = in.text();
            h.plate = in.text();
            h.tank = in.integer();
            h.price = in.integer();
            in.dateTime(h);
            h.notes = in.hex();
            h.unit = in.integer();
        }
        const std::size_t vehicles = a.headers.size();
        plainLists(in, a.costs, vehicles, [&](PlainCost &c) {
            c.description = in.text();
            c.date = in.date();
            c.price = in.number();
        });
        plainLists(in, a.oil, vehicles, [&](PlainOil &o) {
            o.date = in.date();
            o.odometer = in.integer();
            o.lifeKm = in.integer();
            o.lifeYears = in.number();
        });
        plainLists(in, a.fuellings, vehicles, [&](PlainFuelling &f) {
            f.date = in.date();
            f.odometer = in.integer();
            f.litres = in.number();
            f.price = in.number();
        });
        plainLists(in, a.changes, vehicles, [&](PlainChange &o) {
            o.date = in.date();
            o.subject = in.text();
            o.odometer = in.integer();
            o.lifeKm = in.integer();
            o.lifeYears = in.number();
        });
        if (!in.ok)
            state.SkipWithError("a field did not convert");
        benchmark::DoNotOptimize(a.fuellings.data());
    }
}

void Load(benchmark::State &state)
{
    for (auto _ : state) {
        ArchiveModel m;
        if (ArchiveFile::load(m, fixture->path) != ArchiveFile::LoadResult::Loaded)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(m.TabArray.data());
    }
}

void Write(benchmark::State &state)
{
    const QString path = fixture->dir.filePath(QStringLiteral("written.vks"));
    for (auto _ : state) {
        const std::optional<QByteArray> bytes = ArchiveFile::encode(fixture->model);
        QFile file(path);
        if (!bytes || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(*bytes) != bytes->size())
            state.SkipWithError("write failed");
    }
}

void SaveWithFsync(benchmark::State &state)
{
    ArchiveModel m = fixture->model;
    const QString path = fixture->dir.filePath(QStringLiteral("saved.vks"));
    for (auto _ : state)
        if (ArchiveFile::save(m, path) != ArchiveFile::SaveResult::Saved)
            state.SkipWithError("save failed");
}

// The codec as the files use it: the writer encodes into its own buffer, the reader decodes a
// text at a time into strings the allocator hands out again and again.
constexpr qsizetype kPiece = 64 << 10;

void Encode(benchmark::State &state)
{
    QByteArray buffer(fixture->text.size(), '\0');
    for (auto _ : state) {
        if (!Cp1250::encodeTo(fixture->text, buffer.data()))
            state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(buffer.data());
    }
}

void Decode(benchmark::State &state)
{
    const QByteArrayView bytes(fixture->textBytes);
    for (auto _ : state)
        for (qsizetype at = 0; at < bytes.size(); at += kPiece) {
            const QString text =
                Cp1250::decode(bytes.sliced(at, std::min(kPiece, bytes.size() - at)));
            benchmark::DoNotOptimize(text.data());
        }
}

// One text of 100 MB into a string of its own, as a file of one huge line would be: the
// kernel's first touch of every page of the new string is counted too.
void EncodeOneString(benchmark::State &state)
{
    for (auto _ : state) {
        const std::optional<QByteArray> bytes = Cp1250::encode(fixture->text);
        benchmark::DoNotOptimize(bytes->data());
    }
}

void DecodeOneString(benchmark::State &state)
{
    for (auto _ : state) {
        const QString text = Cp1250::decode(fixture->textBytes);
        benchmark::DoNotOptimize(text.data());
    }
}

// Other programs share the machine, so each figure is the best of several repetitions.
void timed(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)
        ->MinTime(0.5)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double> &v) {
            return *std::min_element(v.begin(), v.end());
        });
}

BENCHMARK(Floor)->Apply(timed);
BENCHMARK(ConvertingFloor)->Apply(timed);
BENCHMARK(Load)->Apply(timed);
BENCHMARK(Write)->Apply(timed);
BENCHMARK(SaveWithFsync)->Apply(timed);
BENCHMARK(Encode)->Apply(timed);
BENCHMARK(Decode)->Apply(timed);
BENCHMARK(EncodeOneString)->Apply(timed);
BENCHMARK(DecodeOneString)->Apply(timed);

// Prints the usual table, then the figures the goals are set in, from the best repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                m_ms[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double floor = m_ms["Floor"];
        const double converting = m_ms["ConvertingFloor"];
        const double megabytes = double(fixture->textBytes.size()) / 1e6;
        std::printf("archive file %.1f MB\n", double(fixture->fileSize) / 1e6);
        if (floor > 0 && converting > 0 && m_ms["Load"] > 0 && m_ms["Write"] > 0)
            std::printf("load/converting floor %.2f (goal 1.0)  load/floor %.2f (goal 2)  "
                        "write/floor %.2f (goal 3)  save with fsync %.1f ms\n",
                        m_ms["Load"] / converting, m_ms["Load"] / floor, m_ms["Write"] / floor,
                        m_ms["SaveWithFsync"]);
        auto rate = [&](const char *name) {
            return m_ms[name] > 0 ? megabytes / m_ms[name] * 1e3 : 0.0;
        };
        if (rate("Encode") > 0 && rate("DecodeOneString") > 0)
            std::printf(
                "codec encode %.0f MB/s  decode %.0f MB/s (goal 1000); into one new string: "
                "encode %.0f MB/s  decode %.0f MB/s\n",
                rate("Encode"), rate("Decode"), rate("EncodeOneString"), rate("DecodeOneString"));
    }

private:
    std::map<std::string, double> m_ms;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto f = std::make_unique<Fixture>();
    if (ArchiveFile::save(f->model, f->path) != ArchiveFile::SaveResult::Saved) {
        std::fprintf(stderr, "the fixture could not be saved\n");
        return 1;
    }
    f->fileSize = QFile(f->path).size();
    fixture = f.get();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
