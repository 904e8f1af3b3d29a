#pragma once

#include "data/registry_model.h"
#include "data/text_rules.h"

#include <QString>

// Whether the registry jump's own rule selects a row for a link text: an LGA or ward name that, in lower case,
// contains the trimmed text in lower case. (The rows' icons come before the name and no link text holds one.)
inline bool jump_selects_a_row(const RegistryModel& raw_data, const QString& link_text)
{
    const QString target = trim_white_space(link_text).toLower();
    for (const auto& [lga, wards] : raw_data) {
        if (lga.toLower().contains(target))
            return true;
        for (const auto& ward : wards)
            if (ward.first.toLower().contains(target))
                return true;
    }
    return false;
}
