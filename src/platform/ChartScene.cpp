#include "platform/ChartScene.h"

#include <QLocale>

QString ChartForms::systemValue(double value)
{
    return QLocale::system().toString(value);
}

QString ChartForms::systemDate(QDate date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

ChartScene::ChartScene()
{
    titleFont.setPixelSize(12);
    titleFont.setBold(true);
    labelFont.setPixelSize(10);
}
