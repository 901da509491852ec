/*
 * Writes a production number into a label that has two layouts, and shows the one that suits the
 * number's size.
 */
#include "core/CoinProductionLabel.h"

#include <string>

#include "core/LargeNumberConverter.h"
#include "util/UiRefs.h"

namespace {

// Large numbers have a name, which carries the unit in the first holder. For an empty name the
// second holder shows value and unit together.
template <typename Label>
void Fill(Label& label, const std::string& prefix, const std::string& unit, double production) {
    const std::string value = prefix + LargeNumberConverter::GetValue(production, true);
    const std::string name = LargeNumberConverter::GetName(production);
    ui_refs::SetText(label.productionText1, value);
    ui_refs::SetText(label.productionText2, value + unit);
    ui_refs::SetText(label.productionName, name + unit);
    ui_refs::SetActive(label.productuionHolder1, !name.empty());
    ui_refs::SetActive(label.productuionHolder2, name.empty());
}

}  // namespace

void CoinProductionLabel::SetProduction(double production) { Fill(*this, "", " / tap", production); }

void CashProductionLabel::SetProduction(double production) { Fill(*this, "$", "", production); }
