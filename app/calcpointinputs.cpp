#include "app/calcpointinputs.h"

#include "app/forms.h"
#include "design/design.h"
#include "design/tekstnaliczbe.h"
#include "platform/errors.h"
#include "platform/numbers.h"

#include <QAbstractItemModel>

#include <iterator>
#include <limits>
#include <utility>

using design::TekstNaLiczbe;

CalcPointInputs::CalcPointInputs(const Forms& forms, const design::Design& design, QObject* context)
    : forms_(forms), design_(design)
{
    // The grid's rows are the model's rows below the title row.
    const QAbstractItemModel* grid = forms_.szczelin.Tab_S->model();
    QObject::connect(
        grid, &QAbstractItemModel::dataChanged, context,
        [this](const QModelIndex& from, const QModelIndex& to) { forgetRows(from.row() + 1, to.row() + 1); });
    QObject::connect(grid, &QAbstractItemModel::rowsRemoved, context, [this](const QModelIndex&, int first) {
        forgetRows(first + 1, std::numeric_limits<int>::max());
    });
    QObject::connect(grid, &QAbstractItemModel::modelReset, context,
                     [this] { forgetRows(0, std::numeric_limits<int>::max()); });
}

double CalcPointInputs::borehole() const
{
    return TekstNaLiczbe(forms_.daneWyj.LE_SredOtworuWiert->text()) / 1000;
}

double CalcPointInputs::waterColumn() const
{
    const auto* field = forms_.szczelin.LE_HCieku;
    return field->isEnabled() ? TekstNaLiczbe(field->text()) : 0;
}

design::WartosciWarstw CalcPointInputs::unitWeights() const
{
    // Unit weights take the locale's separator only.
    const auto& s = forms_.szczelin;
    const auto& layers = design_.pluczka;
    const std::pair<double, const platform::LabeledEdit*> upper[] = {
        {layers.H21, s.LE_CiezObj_W2}, {layers.H22, s.LE_CiezObj_W3}, {layers.H23, s.LE_CiezObj_W4}};
    design::WartosciWarstw weights{};
    weights[0] = platform::parseNumber(s.LE_CiezObj_W1->text());
    for (std::size_t i = 0; i < std::size(upper); ++i)
        weights[i + 1] = upper[i].first > 0 ? platform::parseNumber(upper[i].second->text()) : 0;
    return weights;
}

CalcPointInputs::Layer1 CalcPointInputs::layer1() const
{
    const auto& s = forms_.szczelin;
    return {TekstNaLiczbe(s.LE_KatTarcia_W1->text()), TekstNaLiczbe(s.LE_Kohezja_W1->text()),
            TekstNaLiczbe(s.LE_Poisson_W1->text()), TekstNaLiczbe(s.LE_ModulE_W1->text())};
}

void CalcPointInputs::record(int row)
{
    if (const auto now = current())
        records_[row] = *now;
}

QList<int> CalcPointInputs::outdated() const
{
    QList<int> points;
    const std::optional<Inputs> now = current();
    for (const auto& [row, inputs] : records_)
        if (!now || !(inputs == *now))
            points.append(row);
    return points;
}

std::optional<CalcPointInputs::Inputs> CalcPointInputs::current() const
{
    const auto& layers = design_.pluczka;
    Inputs inputs;
    inputs.H1 = layers.H1;
    inputs.H21 = layers.H21;
    inputs.H22 = layers.H22;
    inputs.H23 = layers.H23;
    inputs.DzielnikRpMax = layers.DzielnikRpMax;
    inputs.GruntW1Nr = layers.GruntW1Nr;
    inputs.watercourse = forms_.szczelin.LE_HCieku->isEnabled();
    try {
        inputs.Do = borehole();
        inputs.Ciezary = unitWeights();
        inputs.warstwa1 = layer1();
        inputs.hc = waterColumn();
    } catch (const platform::Error&) {
        return std::nullopt;
    }
    return inputs;
}

void CalcPointInputs::forgetRows(int first, int last)
{
    records_.erase(records_.lower_bound(first), records_.upper_bound(last));
}
