# The dose-response graph with its curves and distribution view, and the
# Weibull model: a library of their own, so that the program and their
# tests share them.
set(KOVABMDC_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(kovabmdc_parts STATIC ${KOVABMDC_DIR}/dose_graph.cpp ${KOVABMDC_DIR}/dose_curves.cpp
  ${KOVABMDC_DIR}/weibull_model.cpp)
target_include_directories(kovabmdc_parts PUBLIC ${KOVABMDC_DIR}
  PRIVATE ${CMAKE_SOURCE_DIR}/libraries/kova_dll ${CMAKE_SOURCE_DIR}/libraries/kovasexi
  ${CMAKE_SOURCE_DIR}/libraries/kovatevi)
target_link_libraries(kovabmdc_parts PUBLIC kova_analysis_common)

kova_add_test(kovabmdc_parts_test ${KOVABMDC_DIR}/dose_graph_test.cpp ${KOVABMDC_DIR}/dose_picture_test.cpp
  ${KOVABMDC_DIR}/weibull_model_test.cpp)
target_link_libraries(kovabmdc_parts_test PRIVATE kovabmdc_parts kova_test_support)
kova_embed_forms(kovabmdc_parts_test ${KOVA_FRAME_FORMS})
add_dependencies(kovabmdc_parts_test kova_dll kovapask kovasexi kovatevi)
