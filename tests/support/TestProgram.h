#pragma once

#include "mainwindow/windows/uMain.h"
#include "state/ProgramState.h"
#include "support/FakeClock.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"

#include <QDate>

#include <memory>

// The program as a test runs it: the main window over a state of the test's own, whose settings
// live in a folder of the test's own, with scripted boxes and file dialogs. Given a day, the
// window runs on a clock that stands at noon of it; else on the system's, as the program does.
class TestProgram {
public:
    explicit TestProgram(QDate today = {});

    // Builds the main window anew, not shown; the test starts it (FormShow) where it needs.
    TformMain &build();
    // With other boxes than the scripted ones: the program's own, which a session test answers
    // by real keys.
    TformMain &build(Prompter &boxes);

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    FakeClock clock;
    std::unique_ptr<TformMain> main;

private:
    bool m_onTheTestsClock;
};
