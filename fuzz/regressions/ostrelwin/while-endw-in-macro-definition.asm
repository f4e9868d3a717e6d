	processor brinx
f set 1
	while f
f set 0
m macro
	endw
	end
