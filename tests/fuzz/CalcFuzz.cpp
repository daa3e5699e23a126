// The calculator over any formulas typed one after the other: every "=" comes back, with a
// number on the display or the engine's error, and leaves no formula's carrier among the
// variables. The panels read their formulas from the same text.
#include "FuzzCheck.h"

#include "accessories/CalcSession.h"
#include "accessories/CalcTables.h"

#include <QStringList>

namespace {

// As many "=" as one input may press; each one has the engine's whole allowance of work.
constexpr qsizetype MaxFormulas = 4;

void checkPanels(const QString &text)
{
    for (const CalcTables::Table table :
         {CalcTables::Table::Conversions, CalcTables::Table::Constants}) {
        const std::optional<CalcTables::PanelFormula> f = CalcTables::readPanelFormula(text, table);
        if (!f)
            continue;
        FUZZ_CHECK(std::isfinite(f->coefficient) && text.startsWith(f->coefficientText));
        const int n = f->number & 0xFF;
        if (n >= 1 && n <= CalcTables::size(table)) {
            CalcTables::apply(table, n, f->coefficient);
            FUZZ_CHECK(!CalcTables::label(table, n).isEmpty());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList formulas = QString::fromUtf8(fuzzBytes(data, size)).split(u'\n');
    CalcSession session;
    QString display = QStringLiteral("0");
    for (qsizetype i = 0; i < formulas.size() && i < MaxFormulas; ++i) {
        const CalcSession::Outcome o = session.evaluate(formulas[i], display);
        switch (o.box) {
        case CalcSession::Outcome::Box::None:
            FUZZ_CHECK(displayValue(o.display) && std::isfinite(session.CalcAnswer));
            break;
        case CalcSession::Outcome::Box::EngineError:
            FUZZ_CHECK(o.display == display && !o.engineError.isEmpty());
            break;
        case CalcSession::Outcome::Box::UnknownOperation:
            FUZZ_CHECK(o.display == QStringLiteral("0") && session.CalcAnswer == 0);
            break;
        }
        // Every line break starts a variable, as the engine reads the list.
        for (const QString &line : QString(session.Vars).replace(u'\r', u'\n').split(u'\n'))
            FUZZ_CHECK(!line.startsWith(QStringLiteral("@@")));
        display = o.display;
        session.store(display);
        FUZZ_CHECK(
            displayValue(session.recalled().isEmpty() ? QStringLiteral("0") : session.recalled()));
        FUZZ_CHECK(displayValue(session.answer()));
        checkPanels(formulas[i]);
    }
    return 0;
}
