/*
 * Turns a UTF-8 string of the resources into a QString.
 */
#include "explore/ResourceText.h"

#include "base/qt/Utf8Text.h"

namespace torvex {

QString ResourceText(const res::ResourceSet& resources, int id) {
    return FromUtf8(resources.string(id));
}

}  // namespace torvex
