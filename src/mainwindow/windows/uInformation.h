#pragma once

#include "mainwindow/HelpText.h"

#include <QDialog>

#include <array>

class FocusHolder;
class QCheckBox;
class QPlainTextEdit;
class QWidget;
struct ProgramState;

// The built-in help text: a contents panel to choose its sections, and the text itself.
class TformInformation : public QDialog {
    Q_OBJECT
public:
    explicit TformInformation(ProgramState &state, QWidget *parent = nullptr);

    void cmdSelectAllfVKHClick();
    void cmdSelectNonefVKHClick();
    void cmdShowfVKHClick();
    void cmdContentsfVKHClick();

    QCheckBox *sectionBox(std::size_t section) const { return m_checks[section]; }
    QPlainTextEdit *memo() const { return memoInfofVKH; }
    QWidget *contentsPanel() const { return panelOptionsfVKH; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showText(const QString &text);

    ProgramState &m_state;
    HelpText::Sections m_sections;
    std::array<QCheckBox *, HelpText::SectionCount> m_checks{};
    QPlainTextEdit *memoInfofVKH = nullptr;
    QWidget *panelOptionsfVKH = nullptr;
    // The text's own buttons, under the contents panel while it shows.
    std::array<QWidget *, 2> m_textButtons{};
    FocusHolder *stFocusfVKH = nullptr;
};
