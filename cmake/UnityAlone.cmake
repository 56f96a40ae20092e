# Files compiled on their own in a unity build: a name they keep to themselves (an anonymous-namespace
# helper, a file-scope alias) is also defined by a neighbour in the same batch. Paths are from the source
# root. Renaming the clash and dropping the file from this list gives it back the unity saving.
set(HALVREK_UNITY_ALONE
)

foreach(file IN LISTS HALVREK_UNITY_ALONE)
  # A source file's properties belong to the folder whose CMakeLists.txt makes its target.
  get_filename_component(dir ${PROJECT_SOURCE_DIR}/${file} DIRECTORY)
  while(NOT EXISTS ${dir}/CMakeLists.txt AND NOT dir STREQUAL PROJECT_SOURCE_DIR)
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
  set_source_files_properties(${PROJECT_SOURCE_DIR}/${file} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
