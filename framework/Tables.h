#pragma once

#include <array>
#include <cstddef>

enum ENUMTYPE_PROVINCE : int {
    PROVINCE_NONE,
    PROVINCE_AB,
    PROVINCE_BC,
    PROVINCE_MB,
    PROVINCE_NB,
    PROVINCE_NL,
    PROVINCE_NT,
    PROVINCE_NS,
    PROVINCE_NU,
    PROVINCE_ON,
    PROVINCE_PE,
    PROVINCE_QC,
    PROVINCE_SK,
    PROVINCE_YT,
};

struct ListRecord
{
    int index;
    const char* name;
    const char* code;
};

/// The records behind a choice list. Stored data holds their indexes, so new records go at the end.
template <std::size_t Size> struct ListTable
{
    std::array<ListRecord, Size> records;

    /// An index outside the table reads as record 0, "none".
    constexpr const ListRecord& operator[](int index) const { return records[index >= 0 && index < int{Size} ? index : 0]; }
};

inline constexpr ListTable<14> Global_Provs_Info{{{
    {PROVINCE_NONE, "", ""},
    {PROVINCE_AB, "Alberta", "AB"},
    {PROVINCE_BC, "British Columbia", "BC"},
    {PROVINCE_MB, "Manitoba", "MB"},
    {PROVINCE_NB, "New Brunswick", "NB"},
    {PROVINCE_NL, "Newfoundland and Labrador", "NL"},
    {PROVINCE_NT, "Northwest Territories", "NT"},
    {PROVINCE_NS, "Nova Scotia", "NS"},
    {PROVINCE_NU, "Nunavut", "NU"},
    {PROVINCE_ON, "Ontario", "ON"},
    {PROVINCE_PE, "Prince Edward Island", "PE"},
    {PROVINCE_QC, "Quebec", "QC"},
    {PROVINCE_SK, "Saskatchewan", "SK"},
    {PROVINCE_YT, "Yukon", "YT"},
}}};

/// Functional currencies; "none" means Canadian dollars.
inline constexpr ListTable<6> Global_Currency_Info{{{
    {0, "", ""},
    {1, "Australian dollar", "AUD"},
    {2, "Euro", "EUR"},
    {3, "Pound sterling", "GBP"},
    {4, "Japanese yen", "JPY"},
    {5, "US dollar", "USD"},
}}};
