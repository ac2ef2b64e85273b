#pragma once

#include <QString>

#include "res/Resources.h"

namespace torvex {

// String `id` of the resources' string table.
QString ResourceText(const res::ResourceSet& resources, int id);

}  // namespace torvex
