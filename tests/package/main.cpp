/*
 * Prints the records a form writes after calculating from one shelter amount.
 */
#include <forms/t5004/TaxData_T5004.h>
#include <framework/Netfile.h>

int main()
{
    TaxData_T5004 form;
    form.shelters[0].amount = 1250.50;
    form.Calculate01();
    CString records;
    // The block gets the address of records, so records must outlive it.
    NetfileGenObjParamStru block{.output = &records};
    form.WriteNetfile(1, block);
    std::fputs(qPrintable(records), stdout); // 67650=1251
}
