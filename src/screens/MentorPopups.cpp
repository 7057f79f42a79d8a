/*
 * Pairs each template name with the function that builds it and hands the four pairs to the object
 * pool, so that the pool can look them up by those names.
 */
#include "screens/MentorPopups.h"

#include "chests/ChestContentDescriptionItemView.h"
#include "foundation/PoolObjects.h"
#include "screens/HighLevelOpened.h"
#include "screens/Monolog.h"
#include "screens/MonologChestContent.h"

void MentorPopups::Register() {
    using Marvolt::PoolObjects;
    PoolObjects::RegisterTemplate(Monolog::TemplateName, &Monolog::BuildTemplate);
    PoolObjects::RegisterTemplate(MonologChestContent::TemplateName, &MonologChestContent::BuildTemplate);
    PoolObjects::RegisterTemplate(HighLevelOpened::TemplateName, &HighLevelOpened::BuildTemplate);
    // MonologChestContent takes its rows from the pool by this type, so the row's template has to
    // be known before that popup fills its lines.
    PoolObjects::RegisterTemplate(ChestContentDescriptionItemView::TemplateName,
                                  &ChestContentDescriptionItemView::BuildTemplate);
}
