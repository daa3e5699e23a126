#include "support/TestProgram.h"

TestProgram::TestProgram(QDate today) : clock(today), m_onTheTestsClock(today.isValid())
{
    state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
}

TformMain &TestProgram::build()
{
    return build(prompter);
}

TformMain &TestProgram::build(Prompter &boxes)
{
    main = std::make_unique<TformMain>(state, boxes, dialogs,
                                       m_onTheTestsClock ? clock : systemClock());
    return *main;
}
