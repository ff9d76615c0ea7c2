/*
 * Saves each amount by its field before the base class changes the year, then writes it back over
 * whatever the base left.
 */
#include <forms/common/TaxpayerForm.h>

void TaxpayerForm::ChangeToNewYearData(bool startAfresh)
{
    std::map<CField*, double> amounts;
    for (CField* field : fields()) {
        if (field->kind() == CField::Kind::Amount)
            amounts[field] = valueOf<double>(*field);
    }
    CTaxData_Form::ChangeToNewYearData(startAfresh);
    for (const auto& [field, amount] : amounts)
        valueOf<double>(*field) = amount;
}
