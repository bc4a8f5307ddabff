#include "app/calcpointinputs.h"

#include "app/forms.h"
#include "design/design.h"

CalcPointInputs::CalcPointInputs(const Forms& forms, const design::Design& design)
    : forms_(forms), design_(design)
{
}

void CalcPointInputs::record(int row)
{
    records_[row] = Record{cells(row), current()};
}

QList<int> CalcPointInputs::outdated() const
{
    QList<int> points;
    const Inputs now = current();
    const int rows = forms_.szczelin.Tab_S->rowCount();
    for (const auto& [row, record] : records_)
        if (row < rows && record.cells == cells(row) && !(record.inputs == now))
            points.append(row);
    return points;
}

CalcPointInputs::Inputs CalcPointInputs::current() const
{
    const auto& s = forms_.szczelin;
    const auto& layers = design_.pluczka;
    Inputs inputs;
    inputs.H1 = layers.H1;
    inputs.H21 = layers.H21;
    inputs.H22 = layers.H22;
    inputs.H23 = layers.H23;
    inputs.DzielnikRpMax = layers.DzielnikRpMax;
    inputs.GruntW1Nr = layers.GruntW1Nr;
    inputs.fields = {forms_.daneWyj.LE_SredOtworuWiert->text(),
                     s.LE_CiezObj_W1->text(),
                     s.LE_KatTarcia_W1->text(),
                     s.LE_Kohezja_W1->text(),
                     s.LE_ModulE_W1->text(),
                     s.LE_Poisson_W1->text()};
    // An upper layer's unit weight counts only while the layer has a height.
    const std::pair<double, const platform::LabeledEdit*> upper[] = {
        {layers.H21, s.LE_CiezObj_W2}, {layers.H22, s.LE_CiezObj_W3}, {layers.H23, s.LE_CiezObj_W4}};
    for (const auto& [height, field] : upper)
        inputs.fields << (height > 0 ? field->text() : QString());
    inputs.watercourse = s.LE_HCieku->isEnabled();
    return inputs;
}

QStringList CalcPointInputs::cells(int row) const
{
    QStringList texts;
    for (int column = 1; column < 14; ++column)
        texts << forms_.szczelin.Tab_S->cell(column, row);
    return texts;
}
