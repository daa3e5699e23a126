// A date field holding the longest text it takes: a key typed and taken back, a key it refuses,
// a paste up to the longest text, and a paste of a megabyte it refuses with its message. Each
// stays well under a millisecond, whatever was typed before.
#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/MessageTable.h"
#include "platform/Clock.h"
#include "platform/widgets/Prompter.h"
#include "state/DateText.h"
#include "state/widgets/DateField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

// Counts the refusals instead of showing them.
class CountingPrompter : public Prompter {
public:
    int shown = 0;
    void show(QWidget *, Kind, const QString &) override { ++shown; }
    Answer ask(QWidget *, Kind, Buttons, const QString &) override { return Answer::Cancel; }
};

struct Field {
    CountingPrompter prompter;
    MessageTable messages;
    DateField field;

    Field()
    {
        messages.fill(languageTable(Jazyk_anglicky));
        field.setServices(prompter, messages, systemClock());
        field.show();
        field.setFocus();
    }

    void key(Qt::Key key, const QString &text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(&field, &press);
    }
    // Types `length` characters that read as no date, as a user who leans on the keys would.
    void typeUpTo(int length)
    {
        for (int i = 0; i < length; ++i)
            key(Qt::Key_unknown, QString(QChar(char16_t(u'1' + field.typedText().size() % 9))));
    }
    void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, {}, Qt::ControlModifier);
    }
};

void KeyTypedAndTakenBack(benchmark::State &state)
{
    Field f;
    f.typeUpTo(int(state.range(0)) - 1);
    for (auto _ : state) {
        f.key(Qt::Key_unknown, QStringLiteral("7"));
        f.key(Qt::Key_Backspace);
    }
    state.counters["typed"] = double(f.field.typedText().size());
}

void KeyRefused(benchmark::State &state)
{
    Field f;
    f.typeUpTo(int(state.range(0)));
    for (auto _ : state)
        f.key(Qt::Key_unknown, QStringLiteral("7"));
    state.counters["typed"] = double(f.field.typedText().size());
}

void PasteUpToTheLongest(benchmark::State &state)
{
    Field f;
    const QString pasted(DateText::longestText - 1, u'5');
    for (auto _ : state) {
        state.PauseTiming();
        f.key(Qt::Key_Escape);
        f.key(Qt::Key_unknown, QStringLiteral("1"));
        state.ResumeTiming();
        f.paste(pasted);
    }
    state.counters["typed"] = double(f.field.typedText().size());
}

void PasteOfAMegabyteRefused(benchmark::State &state)
{
    Field f;
    f.typeUpTo(10);
    const QString pasted(1 << 20, u'5');
    QGuiApplication::clipboard()->setText(pasted);
    for (auto _ : state)
        f.key(Qt::Key_V, {}, Qt::ControlModifier);
    state.counters["typed"] = double(f.field.typedText().size());
    state.counters["refused"] = double(f.prompter.shown);
}

// However many keys were typed before, the field holds no more than the longest text.
BENCHMARK(KeyTypedAndTakenBack)
    ->ArgName("keysBefore")
    ->Arg(DateText::longestText)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyRefused)->Arg(DateText::longestText)->Unit(benchmark::kMicrosecond);
BENCHMARK(PasteUpToTheLongest)->Unit(benchmark::kMicrosecond);
BENCHMARK(PasteOfAMegabyteRefused)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // A field needs a widget application; it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
