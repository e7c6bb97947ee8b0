#pragma once

namespace quelto {

// Writes the widget data and reloads the widgets; the widget exchange
// implements it. DataServices runs it 0.4 s after the last request. The
// default does nothing. Main thread only.
class WidgetDataPublisher {
 public:
  virtual ~WidgetDataPublisher();
  virtual void publishWidgets();
};

}  // namespace quelto
