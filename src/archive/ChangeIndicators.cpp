#include "archive/ChangeIndicators.h"

#include "archive/DataFormats.h"
#include "localisation/MessageTable.h"

#include <algorithm>

using DataFormats::CrLf;
using DataFormats::MessageDivider;

namespace ChangeIndicators {

namespace {

bool currentVehicle(const ArchiveModel &model)
{
    return model.Vozidlo >= 0 && model.Vozidlo < model.vehicleCount();
}

std::optional<ChangeState> worstOf(const QList<SubjectState> &states)
{
    if (states.isEmpty())
        return std::nullopt;
    ChangeState worst = ChangeState::InOrder;
    for (const SubjectState &s : states)
        worst = std::max(worst, s.state);
    return worst;
}

} // namespace

Summary oil(const ArchiveModel &model, QDate today, const MessageTable &m)
{
    Summary out;
    if (currentVehicle(model))
        out.current = oilState(model, model.Vozidlo, today);
    for (int v = 0; v < model.vehicleCount(); ++v) {
        const std::optional<ChangeState> state = oilState(model, v, today);
        if (!state)
            continue;
        if (*state == ChangeState::InOrder) {
            if (out.all != AllVehicles::NotInOrder)
                out.all = AllVehicles::InOrder;
            continue;
        }
        const OilChange &c = model.OilArray[v].first();
        const qint64 reading = oilReferenceReading(model, v);
        out.list += vehicleTitle(model.Hlavicka[v]) + CrLf + m["Msg_OilChangeDate"] +
                    DataFormats::formatDate(c.Date);
        if (reading >= 1)
            out.list += QStringLiteral(", ") + m["Msg_RemainingKm"] +
                        QString::number(qint64(c.Odometer) + c.LifeKm - reading);
        out.list += CrLf + MessageDivider + CrLf;
        out.vehicles.append(v);
        out.all = AllVehicles::NotInOrder;
    }
    return out;
}

Summary otherChanges(const ArchiveModel &model, QDate today, const MessageTable &m)
{
    Summary out;
    if (currentVehicle(model))
        out.current = worstOf(subjectStates(model, model.Vozidlo, today));
    bool anyInOrder = false;
    for (int v = 0; v < model.vehicleCount(); ++v) {
        const QList<SubjectState> states = subjectStates(model, v, today);
        const auto notInOrder = std::count_if(states.begin(), states.end(), [](const auto &s) {
            return s.state != ChangeState::InOrder;
        });
        anyInOrder = anyInOrder || notInOrder < states.size();
        if (notInOrder > 0) {
            out.list += vehicleTitle(model.Hlavicka[v]) + QStringLiteral("; ") +
                        m["Msg_NecessaryChangesCount"] + QString::number(notInOrder) + CrLf +
                        MessageDivider + CrLf;
            out.vehicles.append(v);
            out.all = AllVehicles::NotInOrder;
        } else if (anyInOrder && out.all != AllVehicles::NotInOrder) {
            out.all = AllVehicles::InOrder;
        }
    }
    return out;
}

} // namespace ChangeIndicators
