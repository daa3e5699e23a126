// The file search of the find-files window over a generated tree, beside GNU find looking for the
// same names in the same tree. The search's time includes its hand-overs to the owning thread and
// the rows added to the window's list there.
#include "accessories/FindFiles.h"
#include "platform/FileSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int TopFolders = 100;
constexpr int SubFolders = 199;    // in each top folder: 100 + 100 × 199 = 20,000 folders
constexpr int FilesPerFolder = 10; // 200,000 files, every tenth a "*.vks"
const QString Mask = QStringLiteral("*.vks");

struct Tree {
    QTemporaryDir dir;
    int folders = 0;
    int files = 0;
    int matches = 0;

    Tree()
    {
        const auto fill = [this](const QString &folder) {
            QDir().mkdir(folder);
            ++folders;
            for (int f = 0; f < FilesPerFolder; ++f) {
                const bool match = f == 0;
                QFile file(folder +
                           QStringLiteral("/file%1.%2")
                               .arg(f)
                               .arg(match ? QStringLiteral("vks") : QStringLiteral("txt")));
                file.open(QIODevice::WriteOnly);
                ++files;
                matches += match ? 1 : 0;
            }
        };
        for (int t = 0; t < TopFolders; ++t) {
            const QString top = dir.filePath(QStringLiteral("top%1").arg(t));
            fill(top);
            for (int s = 0; s < SubFolders; ++s)
                fill(top + QStringLiteral("/sub%1").arg(s));
        }
        std::printf("tree: %d folders, %d files, %d matching %s, in %s\n", folders, files, matches,
                    qPrintable(Mask), qPrintable(dir.path()));
    }
};

Tree &tree()
{
    static Tree t;
    return t;
}

void GnuFind(benchmark::State &state)
{
    const std::string command =
        "find '" + tree().dir.path().toStdString() + "' -iname '" + Mask.toStdString() + "'";
    for (auto _ : state) {
        FILE *out = popen(command.c_str(), "r");
        int lines = 0;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, out))
            ++lines;
        pclose(out);
        if (lines != tree().matches)
            state.SkipWithError("find found a different number of files");
    }
}

void Search(benchmark::State &state)
{
    qint64 handOvers = 0;
    for (auto _ : state) {
        FileSearch search;
        FoundFilesModel rows;
        int folders = 0;
        QEventLoop loop;
        QObject::connect(&search, &FileSearch::progress, [&](const SearchProgress &p) {
            folders += p.folders;
            rows.append(p.matches);
            ++handOvers;
        });
        QObject::connect(&search, &FileSearch::searchFinish, &loop, &QEventLoop::quit);
        search.setFileNames(Mask);
        search.setLocations({tree().dir.path()});
        search.start();
        loop.exec();
        if (rows.rowCount() != tree().matches || folders != tree().folders + 1)
            state.SkipWithError("the search found a different number of files or folders");
    }
    state.counters["hand-overs"] =
        benchmark::Counter(double(handOvers), benchmark::Counter::kAvgIterations);
}

// Other programs share the machine: each is run several times and the median counts.
BENCHMARK(GnuFind)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime()->Repetitions(5);
BENCHMARK(Search)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime()->Repetitions(5);

// Prints the usual table, then the search's time as a multiple of find's, each the median of
// its repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double find = median(m_times["GnuFind"]);
        if (find > 0)
            std::printf("search/find %.2f, median of %zu repetitions  (goal: within 1.5)\n",
                        median(m_times["Search"]) / find, m_times["Search"].size());
    }

private:
    static double median(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tree();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
