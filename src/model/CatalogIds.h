// The catalog's groups and its fixed rows by name. Calculations, page rules, selectors and
// the default catalog name them here instead of writing bare numbers.
#pragma once

#include <cstdint>

// Catalog groups (TID): the lists the material selectors show.
namespace CatalogGroup {
constexpr int Nails = 1;
constexpr int Tape = 2;
constexpr int Sheets = 3;
constexpr int Strips = 4;
constexpr int Boards = 5;
constexpr int Handles = 9;
constexpr int Locks = 11;
constexpr int Staples = 23;
constexpr int Studs = 25;
// The economic factors: VAT, the wage, tax and running-cost shares and profit, one group each.
constexpr int FirstFactor = 16;
constexpr int LastFactor = 20;
} // namespace CatalogGroup

// Fixed catalog rows (DID): rates, bought items and material constants every calculation reads.
namespace CatalogRowId {
constexpr uint16_t VatFactor = 1;
constexpr uint16_t Glassine = 4;
constexpr uint16_t Hinge = 8;
constexpr uint16_t Paint = 10;
constexpr uint16_t FittedBox = 32;
constexpr uint16_t Wages = 34;
constexpr uint16_t Taxes = 35;
constexpr uint16_t RunningCosts = 36;
constexpr uint16_t Profit = 37;
constexpr uint16_t Blind = 43;
constexpr uint16_t HandleThickness = 44;
constexpr uint16_t WoodDensity = 59;
constexpr uint16_t PlywoodDensity = 60;
constexpr uint16_t Washer = 67;
constexpr uint16_t Nut = 68;
} // namespace CatalogRowId
