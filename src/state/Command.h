#pragma once

#include <cstddef>

// Every menu, menu item and toolbar button of the main window, in the order of the command
// table (mainwindow/CommandTable.cpp), which gives each its row. Code names a command by its
// identifier, which the compiler checks; the identifier is also the object's name, by which the
// command's texts and styles find it.
// clang-format off
#define MAIN_WINDOW_COMMANDS(X)                                                                 \
    X(mFile) X(mNewArchive) X(mOpen) X(mSave) X(mSaveArchiveAs) X(mOpenBF) X(mExport)           \
    X(mImport) X(mExit)                                                                         \
    X(mEdits) X(mNew) X(mEdit) X(mCopy) X(mPaste) X(mDelete)                                    \
    X(mTools) X(mCosts) X(mOil) X(mOtherChanges) X(mCarComments) X(mStatistics) X(mCarReport)   \
    X(mTankCondition) X(mSearch) X(mProtection) X(mHeuristics)                                  \
    X(mSettings) X(mLanguage) X(mEnglish) X(mCzech) X(mSlovak)                                  \
    X(mStyle) X(mSimple) X(mClassic) X(mModern)                                                 \
    X(mGraph) X(mShowG) X(mFuellingG) X(mConsumptionG)                                          \
    X(mTypeG) X(mAreaG) X(mBarG) X(mLineG) X(mPointG)                                           \
    X(mStyleBarG) X(mRectangleBG) X(mGraRectangleBG) X(mPyramidBG) X(mInvPyramidBG)             \
    X(mCylinderBG) X(mEllipseBG) X(mArrowBG)                                                    \
    X(mStylePointG) X(mSquarePG) X(mTrianglePG) X(mDiamondPG) X(mCirclePG)                      \
    X(mColorG) X(mBlackG) X(mDarkGreenG) X(mLightGreenG) X(mDarkBlueG) X(mLightBlueG)           \
    X(mDarkRedG) X(mLightRedG) X(mDarkYellowG) X(mLightYellowG) X(mWhiteG)                      \
    X(mView3DG) X(mAcFuelConsumption) X(mArchiveName) X(mModificationCurr) X(mInfAboutCar)      \
    X(mOtherSettings)                                                                           \
    X(mAccessories) X(mDiary) X(mNotepad) X(mTimerClock) X(mCalculator)                         \
    X(mHelp) X(mArchive) X(mInformation) X(mLegend) X(mAbout)                                   \
    X(tOpen) X(tSave) X(tOpenBF) X(tExport) X(tImport) X(tCar) X(tCosts) X(tOilChange)          \
    X(tOtherChanges) X(tCarComments) X(tStatistics) X(tCarReport) X(tDiary) X(tProtection)      \
    X(tHeuristics) X(tArchive)                                                                  \
    X(tNew) X(tEdit) X(tCopy) X(tPaste) X(tDelete)
// clang-format on

enum class Command {
#define COMMAND_IDENTIFIER(name) name,
    MAIN_WINDOW_COMMANDS(COMMAND_IDENTIFIER)
#undef COMMAND_IDENTIFIER
};

#define COMMAND_ONE(name) +1
inline constexpr std::size_t commandCount = 0 MAIN_WINDOW_COMMANDS(COMMAND_ONE);
#undef COMMAND_ONE

constexpr std::size_t commandIndex(Command command)
{
    return static_cast<std::size_t>(command);
}

// The object name of the command's menu, item or button.
constexpr const char *commandName(Command command)
{
#define COMMAND_NAME(name) #name,
    constexpr const char *names[] = {MAIN_WINDOW_COMMANDS(COMMAND_NAME)};
#undef COMMAND_NAME
    return names[commandIndex(command)];
}
