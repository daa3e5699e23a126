/*
 * Declares the oil variant of ChangeWindow, which supplies the entry checks, texts and indicator
 * runs for OilChange entries.
 */
#pragma once

#include "dialogs/ChangeRegister.h"
#include "dialogs/windows/ChangeWindow.h"

// The oil changes of the current vehicle: insert, edit, delete.
class TformOil : public ChangeWindow {
    Q_OBJECT
public:
    TformOil(ProgramState &state, Prompter &prompter, MainWindowServices &main,
             QWidget *parent = nullptr);
    ~TformOil() override;

protected:
    QStringList row(int index) const override;
    // Gives -1 when the entry is refused.
    int store() override;
    void load(int index) override;
    QString deleteQuestion(int index) const override;
    QString information(int index) const override;
    bool entryPending() override;
    const char *notInsertedMessage() const override { return "Msg_OilChangeNotInserted"; }
    const char *editUnfinishedMessage() const override { return "Msg_OilEditUnfinished"; }
    void runIndicators() override;
    QWidget *firstField() const override;

private:
    // Typed view of the register handed to the base constructor, not a second copy.
    ChangeRegister<OilChange> &m_register;
};
