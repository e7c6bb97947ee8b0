/*
 * Takes ownership of a context and destroys it where its type is complete.
 */
#include "store/model_container.h"

#include "store/model_context.h"

namespace quelto {

ModelContainer::ModelContainer(std::unique_ptr<ModelContext> context) : context_(std::move(context)) {}

ModelContainer::~ModelContainer() = default;

}  // namespace quelto
