# Sources are collected per folder so that adding a file needs no edit here.
function(orbicle_glob_sources out_var dir)
    file(GLOB_RECURSE _files CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(FILTER _files EXCLUDE REGEX ".*/main\\.cpp$")
    set(${out_var} ${_files} PARENT_SCOPE)
endfunction()
