/*
 * Supplies the T1172 with its income total, the province and the client's identity; the
 * calculation is left to the base class.
 */
#pragma once

#include <forms/t1172/TaxData_T1172New.h>
#include <host/Driver.h>

class T1172Driver : public FormDriver<TaxData_T1172New>
{
public:
    T1172Driver()
    {
        QStringList provinces;
        /* The names come from the program's own table, in its order, so the choices for m_iProv
           follow any change to it. */
        for (const ListRecord& province : Global_Provs_Info.records)
            provinces << province.name;

        supply("m_totalAIP", "Total accumulated income payments (box 040 of the T4A slips)", &m_form.m_totalAIP);
        supply("m_iProv", "Province of residence on December 31", &m_form.m_iProv, provinces);
        supply(m_form.fld_fn, "First name");
        supply(m_form.fld_ln, "Last name");
        supply(m_form.fld_SIN, "Social insurance number");
        supply(m_form.fld_addr, "Address");
    }
};
