/*
 * Supplies the base publisher's destructor and its empty `publishWidgets`.
 */
#include "operations/widget_data_publisher.h"

namespace quelto {

WidgetDataPublisher::~WidgetDataPublisher() = default;

void WidgetDataPublisher::publishWidgets() {}

}  // namespace quelto
