/*
 * Reads a calculation point's shared inputs from the window's fields and the layer heights on each
 * call; nothing is cached, so each call sees the fields as they stand.
 */
#include "app/calcpointinputs.h"

#include "app/forms.h"
#include "design/design.h"
#include "design/tekstnaliczbe.h"
#include "platform/numbers.h"

#include <iterator>
#include <utility>

using design::TekstNaLiczbe;

CalcPointInputs::CalcPointInputs(const Forms& forms, const design::Design& design)
    : forms_(forms), design_(design)
{
}

double CalcPointInputs::borehole() const
{
    // The field holds millimetres: 250 becomes 0.25 m.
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
    // The braced values follow Layer1's member order, so the modulus field, read last here, fills
    // ModulE.
    return {TekstNaLiczbe(s.LE_KatTarcia_W1->text()), TekstNaLiczbe(s.LE_Kohezja_W1->text()),
            TekstNaLiczbe(s.LE_Poisson_W1->text()), TekstNaLiczbe(s.LE_ModulE_W1->text())};
}
