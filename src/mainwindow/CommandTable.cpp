#include "mainwindow/CommandTable.h"

#include <array>

namespace {

using Kind = CommandRow::Kind;
using enum Command;
constexpr Enabling Always = Enabling::Always;
constexpr Enabling Vehicle = Enabling::Vehicle;
constexpr Enabling Archive = Enabling::Archive;
constexpr Enabling Modified = Enabling::Modified;
constexpr Enabling Clipboard = Enabling::Clipboard;

constexpr CommandRow menu(Command name, std::optional<Command> parent = std::nullopt)
{
    return {Kind::Menu, name, parent, nullptr, nullptr, Always, false, nullptr};
}
constexpr CommandRow item(Command menu, Command name, const char *picture,
                          Enabling enabling = Always, const char *shortcut = nullptr)
{
    return {Kind::Item, name, menu, picture, shortcut, enabling, false, nullptr};
}
constexpr CommandRow choice(Command menu, Command name, bool checked = false)
{
    return {Kind::Choice, name, menu, nullptr, nullptr, Always, checked, nullptr};
}
constexpr CommandRow toggle(Command menu, Command name, const char *caption)
{
    return {Kind::Toggle, name, menu, nullptr, nullptr, Always, false, caption};
}
constexpr CommandRow separator(Command menu)
{
    return {Kind::Separator, std::nullopt, menu, nullptr, nullptr, Always, false, nullptr};
}
constexpr ToolButtonRow toolSeparator{};

// clang-format off
constexpr CommandRow kMainMenu[] = {
    menu(mFile),
    item(mFile, mNewArchive,    "document-new",     Always,   "Ctrl+N"),
    item(mFile, mOpen,          "document-open",    Always,   "Ctrl+O"),
    item(mFile, mSave,          "document-save",    Modified, "Ctrl+S"),
    item(mFile, mSaveArchiveAs, "document-save-as", Archive,  "Ctrl+A"),
    separator(mFile),
    item(mFile, mOpenBF,        "document-revert",  Always,   "Ctrl+B"),
    separator(mFile),
    item(mFile, mExport,        "vehicle-export",   Vehicle,  "Ctrl+E"),
    item(mFile, mImport,        "vehicle-import",   Always,   "Ctrl+I"),
    separator(mFile),
    item(mFile, mExit,          "application-exit", Always,   "Ctrl+Q"),

    menu(mEdits),
    item(mEdits, mNew,    "list-add",    Always,    "F7"),
    separator(mEdits),
    item(mEdits, mEdit,   "record-edit", Always,    "F4"),
    item(mEdits, mCopy,   "edit-copy",   Always,    "F5"),
    item(mEdits, mPaste,  "edit-paste",  Clipboard, "F6"),
    separator(mEdits),
    item(mEdits, mDelete, "edit-delete", Always,    "F8"),

    menu(mTools),
    item(mTools, mCosts,         "costs",          Vehicle),
    item(mTools, mOil,           "oil-change",     Vehicle),
    item(mTools, mOtherChanges,  "part-change",    Vehicle),
    item(mTools, mCarComments,   "vehicle-notes",  Vehicle),
    separator(mTools),
    item(mTools, mStatistics,    "statistics",     Vehicle),
    item(mTools, mCarReport,     "vehicle-report", Vehicle),
    separator(mTools),
    item(mTools, mTankCondition, "tank",           Vehicle),
    separator(mTools),
    item(mTools, mSearch,        "find-files",     Always),
    separator(mTools),
    item(mTools, mProtection,    "lock",           Vehicle),
    item(mTools, mHeuristics,    "heuristics",     Vehicle),

    menu(mSettings),
    menu(mLanguage, mSettings),
    choice(mLanguage, mEnglish, true),
    choice(mLanguage, mCzech),
    choice(mLanguage, mSlovak),
    menu(mStyle, mSettings),
    choice(mStyle, mSimple),
    choice(mStyle, mClassic),
    choice(mStyle, mModern, true),
    separator(mSettings),
    menu(mGraph, mSettings),
    menu(mShowG, mGraph),
    choice(mShowG, mFuellingG),
    choice(mShowG, mConsumptionG),
    menu(mTypeG, mGraph),
    choice(mTypeG, mAreaG),
    choice(mTypeG, mBarG),
    choice(mTypeG, mLineG),
    choice(mTypeG, mPointG),
    menu(mStyleBarG, mGraph),
    choice(mStyleBarG, mRectangleBG),
    choice(mStyleBarG, mGraRectangleBG),
    choice(mStyleBarG, mPyramidBG),
    choice(mStyleBarG, mInvPyramidBG),
    choice(mStyleBarG, mCylinderBG),
    choice(mStyleBarG, mEllipseBG),
    choice(mStyleBarG, mArrowBG),
    menu(mStylePointG, mGraph),
    choice(mStylePointG, mSquarePG),
    choice(mStylePointG, mTrianglePG),
    choice(mStylePointG, mDiamondPG),
    choice(mStylePointG, mCirclePG),
    menu(mColorG, mGraph),
    choice(mColorG, mBlackG),
    choice(mColorG, mDarkGreenG),
    choice(mColorG, mLightGreenG),
    choice(mColorG, mDarkBlueG),
    choice(mColorG, mLightBlueG),
    choice(mColorG, mDarkRedG),
    choice(mColorG, mLightRedG),
    choice(mColorG, mDarkYellowG),
    choice(mColorG, mLightYellowG),
    choice(mColorG, mWhiteG),
    toggle(mGraph, mView3DG, "3D"),
    separator(mSettings),
    item(mSettings, mAcFuelConsumption, "graph",               Vehicle),
    separator(mSettings),
    item(mSettings, mArchiveName,       "document-properties", Vehicle),
    item(mSettings, mModificationCurr,  "currency",            Vehicle),
    separator(mSettings),
    item(mSettings, mInfAboutCar,       "vehicle",             Always),
    separator(mSettings),
    item(mSettings, mOtherSettings,     "preferences-system",  Always),

    menu(mAccessories),
    item(mAccessories, mDiary,      "diary",       Always),
    item(mAccessories, mNotepad,    "notepad",     Always),
    item(mAccessories, mTimerClock, "timer-clock", Always),
    item(mAccessories, mCalculator, "calculator",  Always),

    menu(mHelp),
    item(mHelp, mArchive,     "dialog-information", Archive),
    item(mHelp, mInformation, "help-contents",      Always),
    separator(mHelp),
    item(mHelp, mLegend,      "legend",             Always),
    separator(mHelp),
    item(mHelp, mAbout,       "help-about",         Always),
};

constexpr ToolButtonRow kTopToolBar[] = {
    {tOpen, mOpen},
    {tSave, mSave},
    toolSeparator,
    {tOpenBF, mOpenBF},
    toolSeparator,
    {tExport, mExport},
    {tImport, mImport},
    toolSeparator,
    {tCar, mInfAboutCar},
    toolSeparator,
    {tCosts, mCosts},
    {tOilChange, mOil},
    {tOtherChanges, mOtherChanges},
    {tCarComments, mCarComments},
    toolSeparator,
    {tStatistics, mStatistics},
    {tCarReport, mCarReport},
    toolSeparator,
    {tDiary, mDiary},
    toolSeparator,
    {tProtection, mProtection},
    {tHeuristics, mHeuristics},
    toolSeparator,
    {tArchive, mArchive},
};

constexpr ToolButtonRow kRecordToolBars[] = {
    {tNew, mNew},
    {tEdit, mEdit},
    {tCopy, mCopy},
    {tPaste, mPaste},
    {tDelete, mDelete},
};
// clang-format on

} // namespace

std::span<const CommandRow> mainMenu()
{
    return kMainMenu;
}

std::span<const ToolButtonRow> topToolBar()
{
    return kTopToolBar;
}

std::span<const ToolButtonRow> recordToolBars()
{
    return kRecordToolBars;
}

QStringList commandTableFaults(std::span<const CommandRow> menu,
                               std::initializer_list<std::span<const ToolButtonRow>> toolBars)
{
    QStringList faults;
    auto name = [](Command c) { return QString::fromLatin1(commandName(c)); };
    // The kind of each command's menu row so far, and which commands are buttons.
    std::array<std::optional<Kind>, commandCount> built{};
    std::array<bool, commandCount> button{};
    auto twice = [&](Command c) {
        if (built[commandIndex(c)] || button[commandIndex(c)])
            faults << name(c) + QStringLiteral(" has more than one row");
    };
    for (const CommandRow &row : menu) {
        const QString what = row.command ? name(*row.command) : QStringLiteral("a separator");
        if (!row.menu && row.kind != Kind::Menu)
            faults << what + QStringLiteral(" stands in no menu");
        if (row.menu && built[commandIndex(*row.menu)] != Kind::Menu)
            faults << what + QStringLiteral(" stands in ") + name(*row.menu) +
                          QStringLiteral(", which is no menu above it");
        if (row.kind == Kind::Separator) {
            if (row.command)
                faults << what + QStringLiteral(" is a separator that names a command");
            continue;
        }
        if (!row.command) {
            faults << QStringLiteral("a row names no command");
            continue;
        }
        twice(*row.command);
        built[commandIndex(*row.command)] = row.kind;
    }
    for (std::span<const ToolButtonRow> bar : toolBars)
        for (const ToolButtonRow &b : bar) {
            if (!b.button) {
                if (b.runs)
                    faults << QStringLiteral("a separator runs ") + name(*b.runs);
                continue;
            }
            if (!b.runs || built[commandIndex(*b.runs)] != Kind::Item)
                faults << name(*b.button) + QStringLiteral(" runs no menu item");
            twice(*b.button);
            button[commandIndex(*b.button)] = true;
        }
    for (std::size_t i = 0; i < commandCount; ++i)
        if (!built[i] && !button[i])
            faults << name(Command(i)) + QStringLiteral(" has no row");
    return faults;
}
