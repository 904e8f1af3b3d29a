#pragma once

#include "data/ordered_map.h"

#include <QString>
#include <QStringList>

// LGA name -> ward name -> polling-unit names, each level in insertion order.
using RegistryModel = OrderedMap<QString, OrderedMap<QString, QStringList>>;

// Path key of a registry row -> note text.
using NotesStore = OrderedMap<QString, QString>;
