#pragma once

#include "game/core/keys.h"
#include "game/upgrades/upgrade.h"

#include <array>

namespace game {

/// A city's benefit is money per second.
// clang-format off
inline constexpr std::array<Upgrade, upgradeRows> cities{{
    // handler                   name                      price                       step
    {"MoscowRussiaClick",        "Moscow, Russia",         "80",                       "1"},
    {"SanJoseCostaRicaClick",    "San Jose, Costa Rica",   "400",                      "2"},
    {"LondonUnitedKingdomClick", "London, United Kingdom", "1600",                     "3"},
    {"HavanaCubaClick",          "Havana, Cuba",           "8000",                     "16"},
    {"AthensGreeceClick",        "Athens, Greece",         "39000",                    "50"},
    {"TokyoJapanClick",          "Tokyo, Japan",           "156000",                   "200"},
    {"SanFranciscoUSAClick",     "San Francisco, USA",     "650000",                   "833"},
    {"VancouverCanadaClick",     "Vancouver, Canada",      "1620000",                  "3050"},
    {"KingstonJamaicaClick",     "Kingston, Jamaica",      "3250000",                  "10550"},
    {"DublinIrelandClick",       "Dublin, Ireland",        "5200000",                  "27770"},
    {"BronxNewYorkClick",        "Bronx, New York",        "48750000",                 "72220"},
    {"NewDelhiIndiaClick",       "New Delhi, India",       "520000000",                "2250000"},
    {"BerlinGermanyClick",       "Berlin, Germany",        "7800000000",               "9720000"},
    {"BaliIndonesiaClick",       "Bali, Indonesia",        "650000000000",             "277770000"},
    {"ChristianiaDenmarkClick",  "Christiania, Denmark",   "22000000000000",           "13330000000"},
    {"TarijaBoliviaClick",       "Tarija, Bolivia",        "96500000000000",           "55550000000"},
    {"HelsinkiFinlandClick",     "Helsinki, Finland",      "1200000000000000",         "122220000000"},
    {"DhakaBangladeshClick",     "Dhaka, Bangladesh",      "26000000000000000",        "13050000000000"},
    {"RomeItalyClick",           "Rome, Italy",            "190000000000000000",       "94400000000000"},
    {"TijuanaMexicoClick",       "Tijuana, Mexico",        "590000000000000000",       "237000000000000"},
    {"KathmanduNepalClick",      "Kathmandu, Nepal",       "3480000000000000000",      "12800000000000000"},
    {"KarachiPakistanClick",     "Karachi, Pakistan",      "9990000000000000000",      "21600000000000000"},
    {"GranadaSpainClick",        "Granada, Spain",         "70000000000000000000",     "29200000000000000"},
    {"PhuketThailandClick",      "Phuket, Thailand",       "1550000000000000000000",   "70700000000000000"},
    {"CairoEgyptClick",          "Cairo, Egypt",           "4200000000000000000000",   "184000000000000000"},
    {"CavitePhillipinesClick",   "Cavite, Phillipines",    "12000000000000000000000",  "861000000000000000"},
    {"CaracasVenezuelaClick",    "Caracas, Venezuela",     "144000000000000000000000", "1100000000000000000"},
    {"TunisTunisiaClick",        "Tunis, Tunisia",         "220000000000000000000000", "3100000000000000000"},
    {"MogadishuSomaliaClick",    "Mogadishu, Somalia",     "330000000000000000000000", "9160000000000000000"},
}};
// clang-format on

} // namespace game
